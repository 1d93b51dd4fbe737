// Socket.IO test server for the integration tests. Listens on 127.0.0.1 (port from SIO_PORT, else a free
// one), prints "PORT=<n>" first, then one JSON line per connection, event and disconnection. With
// SIO_FLOOD=<event> it floods every client with that event from the moment it connects.
// It exits on SIGTERM/SIGINT and when its stdin closes, so a test that dies never leaves it behind.
"use strict";
const fs = require("fs");
const http = require("http");
const https = require("https");
const { Server } = require("socket.io");

const envInt = (name, def) => {
  const v = parseInt(process.env[name] || "", 10);
  return Number.isFinite(v) ? v : def;
};

// With SIO_TLS_CERT and SIO_TLS_KEY (PEM files) it serves wss:// instead of ws://.
const httpServer = process.env.SIO_TLS_CERT
  ? https.createServer({ cert: fs.readFileSync(process.env.SIO_TLS_CERT), key: fs.readFileSync(process.env.SIO_TLS_KEY) })
  : http.createServer();
const io = new Server(httpServer, {
  transports: ["websocket"],
  serveClient: false,
  pingInterval: envInt("SIO_PING_INTERVAL", 25000),
  pingTimeout: envInt("SIO_PING_TIMEOUT", 20000),
  maxHttpBufferSize: envInt("SIO_MAX_PAYLOAD", 1000000),
});

const record = (obj) => process.stdout.write(JSON.stringify(obj) + "\n");
let counter = 0;

const sampleUser = (id) => ({ id, rank: 1, country: "NZ", properties: { level: "5" } });

// Replies of the session server, enough for the client's request/reply paths.
const sessionReplies = {
  init_session: (socket) => socket.emit("init_session", { accessToken: "token-" + ++counter, userInfo: sampleUser("user-1") }),
  game_session: (socket) => socket.emit("game_session", { id: "session-" + ++counter }),
  leader_board: (socket, req) =>
    socket.emit("leader_board", { userInfos: [sampleUser("user-1"), sampleUser("user-2")], leaderBoardId: req && req.leaderBoardId }),
  my_rank: (socket, req) => socket.emit("my_rank", { userInfos: [sampleUser("user-1")], leaderBoardId: req && req.leaderBoardId }),
  range_board: (socket, req) =>
    socket.emit("range_board", { userInfos: [], leaderBoardId: req && req.leaderBoardId, offset: req && req.offset, count: 0 }),
  user_info: (socket, req) => socket.emit("user_info", { userInfo: sampleUser((req && req.userId) || "user-1"), userId: req && req.userId }),
};

// Raw frames that are not valid Engine.IO / Socket.IO packets, then a valid event to show the link still works.
const garbageFrames = ["", "9", "4", "4zzz", "42", "42{", "42[]", "42[1]", "43abc[", "451-[\"x\",{\"_placeholder\":true,\"num\":0}]", "42[\"connect\"]", "2extra", "0{bad"];

// Sends `name` events as fast as the link takes them (a hostile server), `count` of them or until the
// client goes; the websocket's own buffer is kept small so the server itself does not swell.
const flood = (socket, name, count) => {
  let sent = 0;
  const tick = () => {
    if (!socket.connected || (count && sent >= count)) return record({ t: "flooded", id: socket.id, sent });
    if (socket.conn.transport.socket.bufferedAmount < 1 << 20)
      for (let i = 0; i < 1000 && !(count && sent >= count); ++i, ++sent)
        socket.emit(name, { userInfo: sampleUser("user-" + (sent % 100)), userId: "user-" + (sent % 100) });
    setImmediate(tick);
  };
  tick();
};

io.on("connection", (socket) => {
  record({ t: "connection", id: socket.id, query: socket.handshake.query });
  if (process.env.SIO_FLOOD) flood(socket, process.env.SIO_FLOOD, 0);
  socket.emit("welcome", { id: socket.id, session: socket.handshake.query.session || null });

  socket.onAny((name, ...args) => {
    const ack = typeof args[args.length - 1] === "function" ? args.pop() : null;
    // "raw" keeps the arguments as sent, member order included (a C++ reader may sort the parsed ones).
    record({ t: "event", id: socket.id, name, args, raw: JSON.stringify(args), ack: !!ack });
    if (sessionReplies[name]) sessionReplies[name](socket, args[0]);
    switch (name) {
      case "echo": socket.emit("echo_reply", ...args); break;
      case "ackme": if (ack) ack({ ok: true, got: args[0] }); break;
      case "drop": socket.conn.close(); break;  // transport close: the client must reconnect
      case "kick": socket.disconnect(true); break;  // namespace disconnect: no reconnection
      case "push": socket.emit(args[0], ...args.slice(1)); break;
      case "flood": flood(socket, args[0] || "user_info", args[1] || 0); break;
      case "big": socket.emit("big", "x".repeat(args[0] || 2000)); socket.emit("after_big", 1); break;
      case "garbage":
        for (const f of garbageFrames) socket.conn.transport.socket.send(f);
        socket.emit("after_garbage", garbageFrames.length);
        break;
    }
  });
  socket.on("disconnect", (reason) => record({ t: "disconnect", id: socket.id, reason }));
});

httpServer.listen(envInt("SIO_PORT", 0), "127.0.0.1", () => {
  process.stdout.write("PORT=" + httpServer.address().port + "\n");
});

const quit = () => {
  io.close();
  process.exit(0);
};
process.on("SIGTERM", quit);
process.on("SIGINT", quit);
process.stdin.on("end", quit);
process.stdin.on("close", quit);
process.stdin.resume();
