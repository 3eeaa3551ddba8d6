// Every key a person may press on the form: Tab round the designed chain, Space and Enter on the
// buttons, Enter in a field, typing, and paste with the first-line rule.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  allOnesListing, clipboardText, designed, field, focusAfter, focusedControl, frontEndCases,
  newFormForEachTest, output, putOnClipboard, skippedWithout, waitForValue,
} from './browser.mjs';

let page;
newFormForEachTest((opened) => ({ page } = opened));

test('Tab runs the designed chain once round the form, Shift+Tab back', async () => {
  const visited = [];
  for (let i = 0; i < designed.tabChain.length; ++i) visited.push(await focusAfter(page, 'Tab'));
  assert.deepEqual(visited, designed.tabChain);
  const back = [];
  for (let i = 0; i < designed.tabChain.length; ++i) back.push(await focusAfter(page, 'Shift+Tab'));
  assert.deepEqual(back, [...designed.tabChain].reverse().slice(1).concat(designed.firstFocus));
});

for (const key of ['Space', 'Enter']) {
  test(`${key} presses the focused button`, async () => {
    await page.keyboard.press(key);
    await waitForValue(output(page), allOnesListing);
    await field(page, 'Edit1').fill('7');
    await focusAfter(page, 'Shift+Tab');  // back from Edit1 to Calculate
    await focusAfter(page, 'Shift+Tab');  // and round to Reset
    await page.keyboard.press(key);
    await waitForValue(field(page, 'Edit1'), '1');
  });
}

for (const key of ['Enter', 'Escape']) {
  test(`${key} in a field does nothing: no command, no form sent, no reload`, async () => {
    await page.evaluate(() => { window.notReloaded = true; });
    for (const name of ['Edit1', 'Edit12']) {
      await field(page, name).press(key);
      assert.equal(await field(page, name).inputValue(), '1');
      assert.equal(await focusedControl(page), name);
    }
    assert.equal(await output(page).inputValue(), '');
    assert.equal(await page.evaluate(() => window.notReloaded), true);
  });
}

test('Escape on a button or in the output area leaves everything as it is', async () => {
  await page.keyboard.press('Escape');
  assert.equal(await focusedControl(page), 'Button1');
  await output(page).fill('eigener Text');
  await output(page).press('Escape');
  assert.equal(await output(page).inputValue(), 'eigener Text');
  assert.equal(await focusedControl(page), '_out');
});

test('typing keeps any text', async () => {
  await field(page, 'Edit1').fill('');
  await field(page, 'Edit1').pressSequentially(' +2.5 ä€ ');
  await waitForValue(field(page, 'Edit1'), ' +2.5 ä€ ');
});

// The page hands a paste to the first-line rule in pieces of 4096 characters.
const piecePastes = [
  { name: 'a line that ends where a piece ends', pasted: `${'7'.repeat(4096)}\n8`,
    kept: '7'.repeat(4096) },
  { name: 'a line over three pieces', pasted: `${'3'.repeat(9000)}\r\n4`, kept: '3'.repeat(9000) },
  { name: 'one line over two pieces', pasted: '5'.repeat(8192), kept: '5'.repeat(8192) },
];

for (const { name, pasted, kept } of [...frontEndCases.pastes, ...piecePastes]) {
  test(`paste keeps the first line: ${name}`, async (t) => {
    if (pasted.includes('\0') && skippedWithout(t, 'nulInPaste')) return;
    await putOnClipboard(page, pasted);
    await field(page, 'Edit3').selectText();
    await page.keyboard.press('Control+V');
    await waitForValue(field(page, 'Edit3'), kept);
  });
}

test('Ctrl+C in a field copies its selected text', async () => {
  await field(page, 'Edit6').fill('-42');
  await field(page, 'Edit6').selectText();
  await page.keyboard.press('Control+C');
  assert.equal(await clipboardText(page), '-42');
});

test('Ctrl+Z undoes a paste, and Ctrl+Shift+Z does it again', async (t) => {
  if (skippedWithout(t, 'undo')) return;
  await putOnClipboard(page, '5\n7');
  await field(page, 'Edit3').selectText();
  await page.keyboard.press('Control+V');
  await waitForValue(field(page, 'Edit3'), '5');
  await page.keyboard.press('Control+Z');
  await waitForValue(field(page, 'Edit3'), '1');
  await page.keyboard.press('Control+Shift+Z');
  await waitForValue(field(page, 'Edit3'), '5');
});

test('paste goes in at the cursor', async () => {
  await putOnClipboard(page, '23\n4');
  await field(page, 'Edit2').click();
  await page.keyboard.press('End');
  await page.keyboard.press('Control+V');
  await waitForValue(field(page, 'Edit2'), '123');
});

test('paste into the output area keeps every line', async () => {
  await putOnClipboard(page, 'eins\nzwei\r\ndrei');
  await output(page).click();
  await page.keyboard.press('Control+V');
  await waitForValue(output(page), 'eins\nzwei\ndrei');
});
