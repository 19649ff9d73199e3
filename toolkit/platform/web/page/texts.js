// Every text the page itself shows or has read aloud, in the page's language, French like the
// program's own messages. The program's texts (its caption, Start, its error messages) come from
// the program; the page only shows them.

export const kTexts = {
  // The page's lines above the window.
  intro: (program) => `${program} : appuyez sur Start pour peindre le montage.`,
  stopWithPointer: (row) =>
    `Pour l'arrêter, amenez le pointeur sur la page jusqu'à la ligne ${row} de l'écran ou plus bas ` + `(la ligne pointillée).`,
  stopWithFinger: (row) => `Sur un écran tactile, touchez l'écran à la ligne ${row} ou plus bas, ou glissez-y le doigt.`,
  photographHelp: 'Pour estampiller une photographie à vous, déposez un fichier BMP sur la page ou ',
  choosePhotograph: 'choisissez-le',
  samplePhotograph: (file) => `Photographie : ${file}, du dossier de la page.`,
  droppedPhotograph: (file) => `Photographie : ${file}, déposée sur la page (rechargez la page pour retrouver l'échantillon).`,
  chosenPhotograph: (file) => `Photographie : ${file}, choisie (rechargez la page pour retrouver l'échantillon).`,

  // Where the stop row lies: the marker's label, and what it says where the page ends above it.
  stopRowMarker: (row) => `ligne ${row}`,
  stopRowBelowPage: (row) =>
    `La ligne ${row} de l'écran est plus bas que la page : un pointeur qui quitte la page par le ` + `bas arrête le tracé.`,

  // Read aloud as a run starts and ends.
  runStarted: (row) => `Tracé en cours. Pour l'arrêter, amenez le pointeur à la ligne ${row} de ` + `l'écran ou plus bas.`,
  runEnded: 'Tracé terminé.',

  // The window's parts without a text of their own.
  montage: 'Montage',
  closeBox: 'Fermer',
  errorIcon: 'Erreur',

  // The page's own reports.
  programEnded: (program) => `${program} est terminé. Rechargez la page pour le relancer.`,
  programFailed: (program, reason) => `${program} n'a pas pu démarrer : ${reason}.`,
  programStopped: (program, reason) => `${program} s'est arrêté : ${reason}. Rechargez la page ` + 'pour le relancer.',
  scriptFailed: "son script ne s'est pas chargé",
  // Why it did not start, as start_failure.js finds it, with what to do about it. A page opened
  // from a disk is told in program.html.in, since its modules, these texts among them, never load.
  fileMissing: (file, status) =>
    `le serveur n'a pas le fichier ${file} (réponse ${status}) ; ` +
    'copiez-y le dossier de la page en entier, puis rechargez la page',
  noAnswer: (file) =>
    `le fichier ${file} n'a pas pu être demandé au serveur ; vérifiez la ` + 'connexion, puis rechargez la page',
  wasmForbidden:
    'la politique de sécurité que le serveur envoie (Content-Security-Policy) ' +
    "interdit WebAssembly ; elle doit permettre 'wasm-unsafe-eval' (voir le README de la page)",
  browserLacks: "ce navigateur n'a pas WebAssembly ou les Web Workers ; ouvrez la page dans un " + 'navigateur récent',
  pageFailed: (program, reason) => `La page n'a pas pu servir ${program} : ${reason}. Rechargez la ` + 'page pour le relancer.',
  photographNotRead: (file, reason) =>
    `Le fichier ${file} n'a pas pu être lu : ${reason}. La ` + "photographie reste celle d'avant.",
  iconNotShown: (reason) => `L'icône du programme n'a pas pu être montrée : ${reason}.`,
  notKept: (reason) => `La page n'a pas pu être gardée pour servir sans réseau : ${reason}.`,
  faceMissing:
    "La police du formulaire (sserife.ttf) ne s'est pas chargée : les textes de la " +
    'fenêtre sont dans la police sans empattement du navigateur.',
};
