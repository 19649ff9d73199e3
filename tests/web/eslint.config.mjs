// ESLint's rules for the project's JavaScript, every .js and .mjs file git holds (scripts/test
// lints them from the project's top with --config, so these patterns are the project's paths).
// Beside the browser tests' node modules, which install ESLint with them.

import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    rules: {
      eqeqeq: 'error',
      'no-var': 'error',
      'prefer-const': 'error',
      'no-shadow': 'error',
      'no-unused-vars': ['error', { caughtErrors: 'all', ignoreRestSiblings: true }],
      'no-throw-literal': 'error',
      'prefer-promise-reject-errors': 'error',
    },
  },
  // The page's modules run in the browser, its worker's library and the bench's worker in a worker.
  { files: ['toolkit/platform/web/page/**'], languageOptions: { globals: globals.browser } },
  {
    files: ['toolkit/platform/web/page/opened_from_disk.js'],
    // A plain script, loaded where modules are not.
    languageOptions: { sourceType: 'script', globals: globals.browser },
  },
  {
    files: ['toolkit/platform/web/bridge.js'],
    // An emscripten --js-library: a script that emscripten's compiler reads and merges into the
    // program's JavaScript, whose names it uses.
    languageOptions: {
      sourceType: 'script',
      globals: {
        ...globals.worker,
        mergeInto: 'readonly',
        LibraryManager: 'readonly',
        Module: 'readonly',
        Asyncify: 'readonly',
        HEAPU8: 'readonly',
        HEAP32: 'readonly',
        UTF8ToString: 'readonly',
        allocateUTF8: 'readonly',
        VorlentaPage: 'readonly',
      },
    },
  },
  { files: ['bench/web/pause_worker.js'], languageOptions: { globals: globals.worker } },
  // The tests, the bench and the tools run in node, and hand functions to the page to run there.
  {
    files: ['**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
