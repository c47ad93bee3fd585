'use strict';
// A service URL in a message keeps what tells the operator where it points, never its password.
const test = require('node:test');
const assert = require('node:assert/strict');
const { redactUrl } = require('../src/redact_url');

test('a URL in a message shows where it points and hides its password', () => {
  const cases = [
    ['postgres://game:s3cr%40t@db.local:5432/vellora', 'database', 'postgres://game:***@db.local:5432/vellora'],
    ['redis://:hunter2@127.0.0.1:6379/0', 'Redis', 'redis://:***@127.0.0.1:6379/0'],
    ['postgres://game@127.0.0.1/vellora', 'database', 'postgres://game@127.0.0.1/vellora'],
    ['unix:///tmp/redis.sock', 'Redis', 'unix:///tmp/redis.sock'],
    ['not a url with secret', 'database', '(a database URL that does not parse)'],
  ];
  for (const [url, kind, shown] of cases) assert.equal(redactUrl(url, kind), shown, url);
});
