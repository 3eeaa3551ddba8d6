// What a screen reader finds, read from Chromium's own accessibility tree: each field named as on
// the desktop, the groups named, the output named, and the error box a dialog named by its
// title and described by its message.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  accessibleName, calculate, cannot, caption, designed, errorBox, fill, frontEndCases,
  launchBrowser, openForm, programTitle, serve, skippedWithout,
} from './browser.mjs';

let server, browser, page, cdp;
before(async () => {
  if (cannot('cdp')) return;
  server = await serve();
  browser = await launchBrowser();
  ({ page } = await openForm(browser, server.url));
  cdp = await page.context().newCDPSession(page);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Every node of the tree that is not ignored, as role, name and description.
async function accessibleNodes() {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value, name: n.name?.value ?? '', description: n.description?.value ?? '',
  }));
}

const has = (nodes, role, name) => nodes.some((n) => n.role == role && n.name == name);

test('each field, group, button and the output has its role and name', async (t) => {
  if (skippedWithout(t, 'cdp')) return;
  const nodes = await accessibleNodes();
  const expected = designed.controls.filter((c) => c.class != 'TLabel').map((c) => ({
    role: { TButton: 'button', TGroupBox: 'group', TEdit: 'textbox', TMemo: 'textbox' }[c.class],
    name: accessibleName(c.name) || caption(c.name),
  }));
  assert.ok(expected.some((e) => e.name == accessibleName('Edit12')));
  assert.ok(has(nodes, 'textbox', accessibleName('_out')) &&
    has(nodes, 'group', caption('GroupBox2')));
  for (const { role, name } of expected) assert.ok(has(nodes, role, name), `${role} "${name}"`);
});

test('the error box is a dialog named by its title and described by its message', async (t) => {
  if (skippedWithout(t, 'cdp')) return;
  const { text, report } = frontEndCases.conversionErrors[0];
  await fill(page, { Edit1: text });
  await calculate(page).click();
  await errorBox(page).waitFor();
  const box = (await accessibleNodes()).find((n) => n.role == 'dialog');
  assert.deepEqual(box, { role: 'dialog', name: programTitle, description: report });
});
