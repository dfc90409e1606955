// kelpad [file]: the source editor of KELMAR-Q.
//
// It ends with status 0 on Quitter, or when its input ends while it waits
// for a key (headless runs), after the screen dump. It asks the terminal
// for the mouse from the start (the framework acts on the left button and
// the wheel), for pasted text marked as such (a block pasted goes in as it
// is), and for the whole of its size.
#include "console/command_line.h"
#include "console/program.h"
#include "console/terminal.h"
#include "editor/kelpad_app.h"
#include "editor/tv/input_source.h"

namespace {

constexpr console::Usage kUsage{
    "[FICHIER]",
    "L'éditeur de sources de KELMAR-Q : des fenêtres d'édition sur un bureau, des menus\n"
    "en français (Fichier, Edition, Recherche, Fenêtres, Options, Aide). F2 sauve, F3\n"
    "ouvre, F1 aide, Alt-Q quitte (en demandant pour chaque texte modifié).\n",
    "  FICHIER         le fichier à ouvrir au départ\n",
    "  NOM.BAK         le texte d'avant la dernière sauvegarde de NOM\n"
    "  kelpad-2.DSK    le bureau (Options : Sauver bureau, Retrouver bureau)\n"
    "  AideQ12.HLP     le fichier d'aide, dans le répertoire courant ou à côté du\n"
    "                  programme\n"
    "  fimp.tmp        le texte envoyé à l'imprimante\n",
    "  KELMAR_PRINTER    où va l'impression (comme pour kelshell)\n"
    "  KELMAR_TIME       HH:MM:SS fixe l'heure affichée (pour les tests)\n",
    false,
    false,
};

}  // namespace

int main(int argc, char** argv) {
    return console::runProgram(argc, argv, [](int count, char** args) {
        const console::CommandLine line = console::readCommandLine(count, args, kUsage);
        console::Terminal& terminal = console::Terminal::open();
        terminal.enableMouse(true);
        terminal.enablePaste(true);
        terminal.followTerminalSize();
        tv::ConsoleInput input(terminal);
        kelpad::KelpadApp app(terminal.screen(), input);
        try {
            app.start(line.operands.empty() ? "" : line.operands[0]);
            app.run();
            app.redraw();  // the screen as the quit left it
        } catch (const tv::InputEnded&) {
            // the screen stays as the last key left it
        }
        return 0;
    });
}
