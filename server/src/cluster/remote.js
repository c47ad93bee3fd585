'use strict';
// A pair whose two members are connected to different processes: the room runs in one of them
// (the host), the other member's process (their home) passes their events on to it.
//
// On the host the member is a RemoteMember: the room sends to them as to anyone, and the server
// events reach their socket through the adapter. At home the member's room is a RemoteSeat: their
// events go to the host, and it knows enough of the room (told by the host) to do right by the
// member should the host die.

class RemoteMember {
  /**
   * @param seated the home's answer to the seat: { sid, selectedGame }
   */
  constructor(ctx, cluster, entry, seated) {
    this.ctx = ctx;
    this.cluster = cluster;
    this.remote = true;
    this.id = entry.id;
    this.proc = entry.proc;
    this.sid = seated.sid;
    this.profile = ctx.profiles.get(entry.id);
    this.selectedGame = seated.selectedGame || null;
    this.state = 'inRoom';
    this.room = null;
  }

  send(event, payload) {
    this.ctx.metrics.sent(event);
    this.cluster.emitTo(this.sid, event, JSON.stringify(payload));
  }

  /** Tells the home how the room stands: whether the pair was announced, whether the session is over. */
  roomChanged(room) {
    this.cluster.send(this.proc, 'phase', { id: this.id, room: room.id, revealed: room.revealed, over: room.over });
  }
}

class RemoteSeat {
  /**
   * @param search the member's search that the pairing interrupted, to go on with should the
   *        pair not come about
   */
  constructor(cluster, host, roomId, partnerId, search) {
    this.cluster = cluster;
    this.remote = true;
    this.host = host;
    this.id = roomId;
    this.partnerId = partnerId;
    this.search = search;
    this.revealed = false;
    this.over = false;
  }

  forward(player, event, data) {
    this.cluster.send(this.host, 'event', { id: player.id, room: this.id, event, data });
  }

  leave(player, how) {
    this.cluster.send(this.host, 'leave', { id: player.id, room: this.id, how });
  }
}

module.exports = { RemoteMember, RemoteSeat };
