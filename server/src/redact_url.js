'use strict';
// A service URL as messages may show it: its password never reaches a log line or an error.

/** `url` with its password replaced; `kind` names the service when the URL does not parse. */
function redactUrl(url, kind) {
  try {
    const u = new URL(url);
    if (u.password) u.password = '***';
    return u.toString();
  } catch {
    return `(a ${kind} URL that does not parse)`;
  }
}

module.exports = { redactUrl };
