// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game: the module made, the page's services (storage) ready, then the game's main.
import { Page } from './page.js';
import * as services from './services.js';

const page = new Page(document);
const Module = await createKnModule({
  knPage: page,
  // The module index.html has been compiling since the page began.
  instantiateWasm(imports, receiveInstance) {
    window.knModuleCompiled.then((compiled) => WebAssembly.instantiate(compiled, imports))
      .then((instance) => receiveInstance(instance));
    return {};
  },
});
page.attach(Module);
await services.beforeStart(Module);
document.getElementById('loading')?.remove();
Module.callMain([]);

// Every ending a page has saves as the desktop does at a termination signal.
const hidden = () => page.enter(() => Module._kn_page_hidden());
addEventListener('pagehide', hidden);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') hidden();
});
