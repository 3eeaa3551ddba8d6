// A field that does not convert brings up the standard error report: a modal dialog, titled by
// the title rule from the page's file name, that leaves fields and listing as they were.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  allOnesListing, calculate, cannot, clipboardText, engine, errorBox, field, fieldTexts, fill,
  focusedControl, frontEndCases, longestShownReport, newFormForEachTest, output, programTitle,
  putOnClipboard, reportOf, reset, waitForValue, waitUntil,
} from './browser.mjs';

let page;
newFormForEachTest((opened) => ({ page } = opened));

// Calculates once with all ones, then with `text` in the field, typed in or, as a person enters
// a megabyte, pasted; that must bring up the box.
async function boxFor(name, text, { pasted = false } = {}) {
  await reset(page).click();
  await waitForValue(field(page, name), '1');
  await calculate(page).click();
  await waitForValue(output(page), allOnesListing);
  if (pasted) {
    await putOnClipboard(page, text);
    await field(page, name).selectText();
    await page.keyboard.press('Control+V');
    await waitUntil(`the paste of ${text.length} characters into ${name}`,
      () => field(page, name).evaluate((e) => e.value.length), { until: (n) => n == text.length });
  } else {
    await fill(page, { [name]: text });
  }
  const before = await fieldTexts(page);
  await calculate(page).click();
  await errorBox(page).waitFor();
  return before;
}

for (const { field: name, text, report } of frontEndCases.conversionErrors) {
  test(`"${text}" in ${name} shows the box and leaves fields and listing unchanged`, async () => {
    const before = await boxFor(name, text);
    const box = errorBox(page);
    assert.equal(await box.getByRole('heading').textContent(), programTitle);
    assert.equal(await box.getByRole('paragraph').textContent(), report);
    await box.getByRole('button', { name: 'OK' }).click();
    await errorBox(page).waitFor({ state: 'detached' });
    assert.deepEqual(await fieldTexts(page), before);
    assert.equal(await output(page).inputValue(), allOnesListing);
  });
}

// The lines the box's message is drawn in: the text of each, by where the browser puts it.
const drawnLines = (page) => errorBox(page).getByRole('paragraph').evaluate((message) => {
  const lines = new Map();
  const text = message.firstChild;
  for (let at = 0; at < text.length; ++at) {
    const range = document.createRange();
    range.setStart(text, at);
    range.setEnd(text, at + 1);
    // The character's own box is its range's last: WebKit gives a character after a line break
    // an empty one at the end of the line before too.
    const box = [...range.getClientRects()].at(-1);
    if (!box || box.height == 0 || text.data[at] == '\n') continue;
    const top = Math.round(box.top);
    lines.set(top, (lines.get(top) ?? '') + text.data[at]);
  }
  return [...lines.values()];
});

const longestWhole = '9'.repeat(longestShownReport - reportOf('').length);
for (const { name, text } of [{ name: 'a short report', text: '1-2' },
  { name: 'the longest it shows whole', text: longestWhole }]) {
  test(`the box shows ${name} in the lines of its display form, as wide as they need`, async () => {
    await boxFor('Edit1', text);
    const shown = await errorBox(page).getByRole('paragraph').textContent();
    assert.deepEqual(await drawnLines(page), shown.split('\n'));
    const { width } = await errorBox(page).boundingBox();
    const widest = await errorBox(page).evaluate((box) => parseFloat(getComputedStyle(box).maxWidth));
    assert.ok(width < widest, `the box is ${width} px wide, as wide as it may be`);
  });
}

test('the box is set in the form\'s 11 pixel Tahoma', async () => {
  await boxFor('Edit1', '1-2');
  const box = errorBox(page);
  for (const part of [box.getByRole('heading'), box.getByRole('paragraph'),
    box.getByRole('button', { name: 'OK' })]) {
    assert.equal(await part.evaluate((e) => getComputedStyle(e).font.replaceAll('"', '')),
      '11px Tahoma, sans-serif');
  }
});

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
  assert.equal(await clipboardText(page), reportOf('1-2'));
});

test('Ctrl+C in a field after the box has closed copies the field\'s selection', async () => {
  await boxFor('Edit1', '1-2');
  await page.keyboard.press('Escape');
  await errorBox(page).waitFor({ state: 'detached' });
  await fill(page, { Edit2: '4711' });
  await field(page, 'Edit2').selectText();
  await page.keyboard.press('Control+C');
  assert.equal(await clipboardText(page), '4711');
});

test('the box stands in the middle of the window', async () => {
  await boxFor('Edit1', '1-2');
  const box = await errorBox(page).boundingBox();
  const middle = await page.evaluate(() => ({ x: innerWidth / 2, y: innerHeight / 2 }));
  for (const [axis, size] of [['x', 'width'], ['y', 'height']]) {
    assert.ok(Math.abs(box[axis] + box[size] / 2 - middle[axis]) <= 1,
      `the box's middle stands at ${axis} = ${box[axis] + box[size] / 2}, the window's at ` +
      `${middle[axis]}`);
  }
});

test('a 1 MB field brings up the box, shortened, and Ctrl+C copies all of it', async (t) => {
  // Where a field holds less, the longest it holds.
  const shorter = cannot('megabyteField');
  if (shorter) t.diagnostic(`${engine}: ${shorter}; the field holds half a megabyte`);
  const huge = '1'.repeat(shorter ? 1 << 19 : 1 << 20);
  await boxFor('Edit1', huge, { pasted: true });
  const shown = await errorBox(page).getByRole('paragraph').textContent();
  // Shortened to the longest report shown whole, and shown in lines that break the unbroken
  // number, at both ends as the report is.
  const report = reportOf(huge);
  assert.ok(shown.replaceAll('\n', '').length <= longestShownReport,
    `${shown.length} characters shown`);
  assert.ok(shown.split(/[ \n]/).every((run) => [...run].length <= frontEndCases.longestShownRun),
    shown);
  const [head, tail] = shown.replaceAll('\n', '').split('…');
  assert.ok(report.startsWith(head) && report.endsWith(tail), shown);
  assert.match(shown, /…/);
  await page.keyboard.press('Control+C');
  await page.keyboard.press('Enter');
  await errorBox(page).waitFor({ state: 'detached' });
  assert.equal((await field(page, 'Edit1').inputValue()).length, huge.length);
  assert.equal(await clipboardText(page), report);
});
