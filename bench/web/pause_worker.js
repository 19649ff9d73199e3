// Runs pause_calls in a Web Worker, as the programs run, and hands each line it prints to the page.
self.Module = {
  arguments: new URL(self.location.href).searchParams.getAll('arg'),
  print: (line) => postMessage(line),
  printErr: (line) => postMessage('error: ' + line),
  onExit: () => postMessage('exit'),
};
importScripts('pause_calls.js');
