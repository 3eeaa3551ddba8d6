// Photographs the real page in Debian's chromium, headless, after solving the 1/2/3 system.
import {
  calculate, fill, launchBrowser, oneTwoThree, openForm, serve,
} from '../../tests/web/browser.mjs';

const server = await serve();
const browser = await launchBrowser();
const { page } = await openForm(browser, `${server.url}tamvelo.html`, {
  viewport: { width: 640, height: 160 },
});
await fill(page, oneTwoThree);
await calculate(page).click();
await page.evaluate(() => document.fonts.ready);
await page.screenshot({ path: process.argv[2] });
await browser.close();
await server.close();
