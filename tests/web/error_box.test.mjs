// A field that does not convert brings up the standard error report: a modal alert dialog, titled
// by the title rule from the page's file name, that leaves fields and listing as they were.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  allOnesListing, calculate, clipboardText, errorBox, field, fieldTexts, fill, focusedControl,
  frontEndCases, newFormForEachTest, output, putOnClipboard, reset,
} from './browser.mjs';

let page;
newFormForEachTest((opened) => ({ page } = opened));

// Calculates once with all ones, then with `text` in the field, typed in or, as a person enters
// a megabyte, pasted; that must bring up the box.
async function boxFor(name, text, { pasted = false } = {}) {
  await reset(page).click();
  await calculate(page).click();
  if (pasted) {
    await putOnClipboard(page, text);
    await field(page, name).selectText();
    await page.keyboard.press('Control+V');
  } else {
    await fill(page, { [name]: text });
  }
  const before = await fieldTexts(page);
  await calculate(page).click();
  await errorBox(page).waitFor();
  return before;
}

for (const { field: name, text } of frontEndCases.conversionErrors) {
  test(`"${text}" in ${name} shows the box and leaves fields and listing unchanged`, async () => {
    const before = await boxFor(name, text);
    const box = errorBox(page);
    assert.equal(await box.getByRole('heading').textContent(), 'tamvelo');
    assert.equal(await box.getByRole('paragraph').textContent(),
      `'${text}' ist kein gültiger Integerwert.`);
    await box.getByRole('button', { name: 'OK' }).click();
    await errorBox(page).waitFor({ state: 'detached' });
    assert.deepEqual(await fieldTexts(page), before);
    assert.equal(await output(page).inputValue(), allOnesListing);
  });
}

test('OK has the focus; Enter and Escape close the box and the focus goes back', async () => {
  for (const key of ['Enter', 'Escape', 'Space']) {
    await boxFor('Edit1', '1-2');
    assert.equal(await errorBox(page).getByRole('button', { name: 'OK' }).evaluate(
      (ok) => ok == document.activeElement), true, key);
    await page.keyboard.press(key);
    await errorBox(page).waitFor({ state: 'detached' });
    assert.equal(await focusedControl(page), 'Button1', key);
  }
});

test('the form cannot be used while the box is up', async () => {
  await boxFor('Edit1', '1-2');
  await assert.rejects(reset(page).click({ timeout: 500 }));
  await assert.rejects(field(page, 'Edit2').click({ timeout: 500 }));
  await page.keyboard.press('Tab');
  await page.keyboard.type('9');
  assert.equal(await focusedControl(page), '');
  await page.keyboard.press('Escape');
  await errorBox(page).waitFor({ state: 'detached' });
  assert.equal(await field(page, 'Edit1').inputValue(), '1-2');
  assert.equal(await field(page, 'Edit2').inputValue(), '1');
});

test('Ctrl+C in the box copies the whole report', async () => {
  await boxFor('Edit1', '1-2');
  await page.keyboard.press('Control+C');
  await page.keyboard.press('Escape');
  assert.equal(await clipboardText(page), "'1-2' ist kein gültiger Integerwert.");
});

test('a 1 MB field brings up the box, shortened, and Ctrl+C copies all of it', async () => {
  const huge = '1'.repeat(1 << 20);
  await boxFor('Edit1', huge, { pasted: true });
  const shown = await errorBox(page).getByRole('paragraph').textContent();
  // Shortened to 400 characters, and shown in lines that break the unbroken number.
  assert.ok(shown.replaceAll('\n', '').length <= 400, `${shown.length} characters shown`);
  assert.ok(shown.split(/[ \n]/).every((run) => [...run].length <= 48), shown);
  assert.ok(shown.startsWith("'111") && shown.endsWith("111' ist kein gültiger Integerwert."));
  assert.match(shown, /…/);
  await page.keyboard.press('Control+C');
  await page.keyboard.press('Enter');
  await errorBox(page).waitFor({ state: 'detached' });
  assert.equal((await field(page, 'Edit1').inputValue()).length, huge.length);
  assert.equal(await clipboardText(page), `'${huge}' ist kein gültiger Integerwert.`);
});
