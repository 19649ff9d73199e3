// The page as a screen reader reads it, in Chromium's own accessibility tree: the window named by
// its caption, holding the montage as a named picture, Start and the close box "Fermer"; the
// error box an alert named by its title and described by its message; and the start and the end
// of a run said in a polite live region.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { kCaption, kPhotoFileName, kTestTimeout, launchBrowser, ProgramPage, suiteBrowser } from './session.mjs';

const kStopRow = 400;

const suite = suiteBrowser(launchBrowser);

// The tree's nodes that a screen reader meets (not the ones left out of it), each with its role,
// name, description, properties and the nodes it holds.
async function accessibilityTree(session) {
  session.devTools ||= await session.page.context().newCDPSession(session.page);
  const { nodes } = await session.devTools.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const read = (node) => ({
    role: node.role?.value,
    name: node.name?.value,
    description: node.description?.value,
    properties: Object.fromEntries((node.properties || []).map((p) => [p.name, p.value.value])),
    inside: () =>
      (node.childIds || []).flatMap((id) => {
        const child = byId.get(id);
        return child ? [read(child), ...read(child).inside()] : [];
      }),
  });
  const shown = nodes.filter((node) => !node.ignored).map(read);
  return {
    find(role, name) {
      const found = shown.filter((n) => n.role === role && (name === undefined || n.name === name));
      assert.equal(
        found.length,
        1,
        `${found.length} nodes of role ${role} named ${name}: ${shown.map((n) => `${n.role} "${n.name}"`).join(', ')}`
      );
      return found[0];
    },
  };
}

const has = (node, role, name) => node.inside().some((n) => n.role === role && n.name === name);

for (const program of ['vorlenta5', 'vorlenta4']) {
  describe(program, () => {
    test(
      'the window, named by its caption, holds the montage\'s picture, Start and "Fermer"; a run is announced',
      { timeout: kTestTimeout },
      async () => {
        const session = await ProgramPage.open(suite.browser, program);
        const { page } = session;
        const tree = await accessibilityTree(session);
        const form = tree.find('dialog', kCaption);
        assert.notEqual(form.properties.modal, true, 'the window is modal');
        const montage = await session.text('montage');
        assert.ok(has(form, 'image', montage), `no picture named "${montage}" in the window`);
        assert.ok(has(form, 'button', 'Fermer'), 'no close box named "Fermer" in the window');
        const start = form.inside().find((n) => n.role === 'button' && n.name === 'Start');
        assert.equal(start?.properties.focused, true, 'Start is not focused in the window');

        // Every text the live region says, in order, as the page says it.
        const region = tree.find('status', undefined);
        assert.equal(region.properties.live, 'polite');
        await page.evaluate(() => {
          window.said = [];
          const live = document.querySelector('[aria-live="polite"]');
          new MutationObserver(() => window.said.push(live.textContent)).observe(live, {
            childList: true,
            characterData: true,
            subtree: true,
          });
        });
        await session.pointerToScreenRow(kStopRow + 50);
        await page.keyboard.press('Space');
        await session.waitUntil(() => page.evaluate(() => window.said.length >= 2), 'no run announced');
        await session.waitForIdle();
        assert.deepEqual(await page.evaluate(() => window.said), [
          await session.text('runStarted', kStopRow),
          await session.text('runEnded'),
        ]);
        await session.close();
      }
    );
  });
}

test('the error box is an alert named by its title and described by its message', { timeout: kTestTimeout }, async () => {
  const session = await ProgramPage.open(suite.browser, 'vorlenta5', { photograph: 'missing' });
  await session.page.keyboard.press('Space');
  await session.page.locator('dialog.error-box[open]').waitFor({ timeout: 15000 });
  const alert = (await accessibilityTree(session)).find('alertdialog', 'vorlenta5');
  assert.equal(
    alert.description,
    `Impossible d'ouvrir le fichier "${session.url(kPhotoFileName)}". Le fichier spécifié est introuvable.`
  );
  assert.equal(alert.properties.modal, true);
  const ok = alert.inside().find((n) => n.role === 'button' && n.name === 'OK');
  assert.equal(ok?.properties.focused, true, 'OK is not focused in the alert');
  await session.page.keyboard.press('Enter');
  await session.close();
});
