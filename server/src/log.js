'use strict';
// One line per event of interest, on standard error (standard output carries only the
// "listening on" line that scripts wait for). Tests pass a logger that keeps the lines.

function createLogger({ quiet = false, sink } = {}) {
  const write = (level, parts) => {
    const line = `${new Date().toISOString()} ${level} ${parts.map(String).join(' ')}`;
    if (sink) sink(line);
    if (!quiet) process.stderr.write(line + '\n');
  };
  return {
    info: (...parts) => write('info', parts),
    warn: (...parts) => write('warn', parts),
    error: (...parts) => write('error', parts),
  };
}

module.exports = { createLogger };
