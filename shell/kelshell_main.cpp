// kelshell, the program the student starts: the multi-window screen that
// runs the editor, the indenter and the passes and shows their listings.
//
// All the logic is in the kelshellcore library; this file only plugs the
// real terminal in, and ends in the one place programs end.
#include "console/command_line.h"
#include "console/program.h"
#include "console/terminal.h"
#include "shell/main_loop.h"
#include "shell/terminal_platform.h"

namespace {

constexpr console::Usage kUsage{
    "",
    "L'environnement KELMAR-Q, que l'étudiant lance : des fenêtres qui montrent le\n"
    "source, les listings des passes et leurs explications. Alt-E éditeur, Alt-A\n"
    "Arranger, Alt-L, Alt-S, Alt-M, Alt-C les passes lexicale, syntaxique, sémantique\n"
    "et l'exécution, F10 menu, F1 aide, Alt-U visite guidée, Alt-R recherche, Alt-I\n"
    "impression, Esc quitter. Il faut un terminal d'au moins 80 colonnes sur 25 lignes.\n",
    "",
    "  Les listings (*.klq) que laissent les passes, dans le répertoire courant ;\n"
    "  les textes d'aide (aidelex.txt, Envkq.Txt, demo-kq.txt …), cherchés dans le\n"
    "  répertoire courant, puis dans share/kelmar-q à côté des programmes\n",
    "  KELMAR_PRINTER    où va l'impression : par défaut la commande lp ; un chemin qui\n"
    "                    commence par / ou . est un fichier ou un périphérique (ajout) ;\n"
    "                    sinon une commande, lancée sans shell, qui reçoit les lignes\n"
    "  PATH              où sont cherchés les programmes après le répertoire courant et\n"
    "                    celui du shell\n",
    false,
    false,
};

int kelshell(int argc, char** argv) {
    console::readCommandLine(argc, argv, kUsage);
    console::Terminal& terminal = console::Terminal::open();
    terminal.enableMouse(true);
    shell::TerminalPlatform platform(terminal);
    shell::Shell desk(terminal.screen(), platform);
    return shell::runShell(desk);
}

}  // namespace

int main(int argc, char** argv) { return console::runProgram(argc, argv, kelshell); }
