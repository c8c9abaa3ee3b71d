#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests of the online services: it answers
// GET requests from a table of paths (404 for the others), records every path it
// was asked for, and can stay silent on a path to play a server that never answers.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackHttpServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        bool silent = false;  // accept the request and never answer
    };

    QHash<QByteArray, Answer> answers;
    QList<QByteArray> requests;

    LoopbackHttpServer() {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }
    bool listen() { return server_.listen(QHostAddress::LocalHost, 0); }
    QByteArray base() const { return "http://127.0.0.1:" + QByteArray::number(server_.serverPort()); }
    void set(const QByteArray& path, QByteArray body, int status = 200) { answers[path] = {status, std::move(body)}; }
    void silence(const QByteArray& path) { answers[path] = {200, {}, true}; }
    int count(const QByteArray& path) const { return static_cast<int>(requests.count(path)); }

private:
    void serve(QTcpSocket* socket) {
        QByteArray& pending = buffers_[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n")) return;
        const QList<QByteArray> first = pending.left(pending.indexOf("\r\n")).split(' ');
        buffers_.remove(socket);
        const QByteArray path = first.size() >= 2 ? first[1] : QByteArray();
        requests << path;
        const auto it = answers.constFind(path);
        if (it != answers.constEnd() && it->silent) return;
        const int status = it == answers.constEnd() ? 404 : it->status;
        const QByteArray body = it == answers.constEnd() ? QByteArray("no existe") : it->body;
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};
