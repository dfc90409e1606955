// The stylesheet of rapport.html, inline so that the page stands alone.
// Sober and readable on a classroom projector: one accent colour per kind
// of result (green passed, red did not compile or differs, orange stopped).
#pragma once

namespace grade::html {

// Styles the class page from one raw string, whose text must not contain the closing delimiter.
// Most colours are variables set in :root, so a change there reaches the badges, gauges, test
// blocks and differences together. The sort arrows depend on the aria-sort attribute that the
// report script sets on the headers of #tableau; renaming either side alone would lose them. The
// v- and t- classes colour a result and a test, and :target outlines the submission a link points
// to. In print, the arrows disappear and each .copie starts a new page.
inline constexpr const char* kReportStyle = R"css(
:root {
  color-scheme: light;
  --encre: #1f2933; --doux: #5c6b7a; --trait: #d9e2ec; --fond: #f3f5f8;
  --vert: #1a7f37; --vert-fond: #dcf2e2; --rouge: #b42318; --rouge-fond: #fde4e2;
  --orange: #a15c00; --orange-fond: #fff0d6; --jaune: #c99a06; --bleu: #2f6fb8;
}
* { box-sizing: border-box; }
body {
  margin: 0; color: var(--encre); background: var(--fond);
  font: 15px/1.45 system-ui, "Segoe UI", "DejaVu Sans", "Liberation Sans", sans-serif;
}
#sommaire { background: #fff; border-bottom: 1px solid var(--trait); padding: 18px 32px 10px; }
h1 { margin: 0 0 6px; font-size: 24px; }
h2 { font-size: 19px; margin: 4px 0 10px; }
h3 { font-size: 16px; margin: 14px 0 6px; }
h4 { font-size: 15px; margin: 4px 0 6px; font-weight: 600; }
.chiffres { margin: 0 0 8px; color: var(--doux); }
.chiffres b { color: var(--encre); }
main { max-width: 1400px; margin: 0 auto; padding: 8px 32px 48px; }
section, .bloc {
  background: #fff; border: 1px solid var(--trait); border-radius: 8px;
  padding: 12px 18px; margin: 16px 0;
}
#cas { display: flex; flex-wrap: wrap; gap: 16px; background: none; border: 0; padding: 0; }
#cas .bloc { flex: 1 1 460px; margin: 0; }
h2.partie { margin-top: 28px; }
table { border-collapse: collapse; width: 100%; }
th, td { padding: 4px 8px; border-bottom: 1px solid var(--trait); text-align: left; vertical-align: top; }
th { font-weight: 600; background: #f8fafc; }
td.nombre { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.note { font-weight: 600; }
a { color: var(--bleu); }
#tableau th button {
  font: inherit; font-weight: 600; color: inherit; background: none; border: 0;
  padding: 0; cursor: pointer; white-space: nowrap;
}
#tableau th button:hover { text-decoration: underline; }
#tableau th[aria-sort="ascending"] button::after { content: " ▲"; color: var(--bleu); }
#tableau th[aria-sort="descending"] button::after { content: " ▼"; color: var(--bleu); }
#tableau tbody tr:hover { background: #f2f6fb; }
.aide { margin: 0 0 8px; color: var(--doux); font-size: 13px; }
.badge {
  display: inline-block; padding: 0 8px; border-radius: 10px; font-size: 13px;
  font-weight: 500; white-space: nowrap; background: #e6eaef;
}
.v-execute { background: var(--vert-fond); color: var(--vert); }
.v-lexicale, .v-syntaxique, .v-semantique { background: var(--rouge-fond); color: var(--rouge); }
.v-execution, .v-limite { background: var(--orange-fond); color: var(--orange); }
.jauge { height: 8px; min-width: 80px; border-radius: 4px; background: #e6eaef; margin-top: 7px; }
.jauge > div { height: 100%; border-radius: 4px; background: var(--vert); }
svg.histogramme { width: 100%; max-width: 720px; height: auto; display: block; }
.barre { fill: var(--bleu); }
.barre:hover { fill: #1d4f8a; }
.grille { stroke: #e6eaef; }
.axe, .titre-axe, .compte { font-size: 13px; fill: var(--doux); }
.titre-axe { fill: var(--encre); }
.compte { font-size: 12px; fill: var(--encre); }
.copie:target { outline: 3px solid #9cc0ec; }
.copie h2 .rang { color: var(--doux); font-weight: 400; margin-right: 6px; }
.bilan { margin: 0 0 4px; }
.message { margin: 0 0 4px; }
.message.erreur { color: var(--rouge); }
.dossier { margin: 0; font-size: 13px; color: var(--doux); }
pre, .cote td { font-family: ui-monospace, "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 13px; }
pre.listing {
  margin: 0; padding: 8px 12px; overflow-x: auto; line-height: 1.35;
  background: #fbfcfd; border: 1px solid var(--trait); border-radius: 6px;
}
.fautive { background: var(--rouge-fond); }
.bloc-erreur { display: block; background: var(--rouge-fond); color: var(--rouge); font-weight: 600; }
.arret { background: var(--orange-fond); }
.cas { border-left: 4px solid var(--trait); padding: 2px 0 2px 12px; margin: 10px 0; }
.t-reussi { border-color: var(--vert); }
.t-partiel { border-color: var(--jaune); }
.t-echoue { border-color: var(--rouge); }
.t-arrete { border-color: var(--orange); }
.t-reussi .badge { background: var(--vert-fond); color: var(--vert); }
.t-partiel .badge { background: #fdf3c8; color: #7a5c00; }
.t-echoue .badge { background: var(--rouge-fond); color: var(--rouge); }
.t-arrete .badge, .arret-cas { background: var(--orange-fond); color: var(--orange); }
.arret-cas { font-weight: 400; padding: 0 6px; border-radius: 4px; }
.remarque, .temps { color: var(--doux); font-weight: 400; font-size: 13px; }
.cote { table-layout: fixed; border: 1px solid var(--trait); }
.cote th.n { width: 4.5em; }
.cote td { white-space: pre-wrap; overflow-wrap: anywhere; border-left: 1px solid var(--trait); }
.cote td.n { color: var(--doux); text-align: right; border-left: 0; white-space: nowrap; }
.cote tr.ecart td { background: var(--rouge-fond); }
.cote tr.ecart td.n::before { content: "≠ "; color: var(--rouge); font-weight: 700; }
.cote tr.inconnu td { background: #f2f2f2; }
.cote td.absent { background: repeating-linear-gradient(135deg, #f4f4f4 0 6px, #e9e9e9 6px 12px); }
.cote td.vide, .vide, .coupe { color: var(--doux); }
.blancs { background: #f4b8b3; }
.coupe { font-style: italic; font-size: 13px; margin: 4px 0; }
.retour { margin: 10px 0 0; font-size: 13px; }
#ecartes li { margin: 2px 0; }
@media print {
  body { background: #fff; }
  #tableau th button::after { content: none; }
  .copie { break-before: page; }
}
)css";

}  // namespace grade::html
