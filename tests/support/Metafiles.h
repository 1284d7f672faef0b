#pragma once

#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

namespace kv::test {

// Small metafiles written record by record from the published layouts: a
// 100 x 50 drawing whose whole area is a rectangle filled with solid red.

namespace metafile_detail {
inline void w16(QByteArray& b, int v)
{
    char d[2];
    qToLittleEndian<quint16>(quint16(v), d);
    b.append(d, 2);
}
inline void w32(QByteArray& b, qint64 v)
{
    char d[4];
    qToLittleEndian<quint32>(quint32(v), d);
    b.append(d, 4);
}
// One WMF record: size in 16-bit words, function, parameters.
inline void registroWmf(QByteArray& b, int funcao, std::initializer_list<int> parametros)
{
    w32(b, 3 + qint64(parametros.size()));
    w16(b, funcao);
    for (int p : parametros)
        w16(b, p);
}
}  // namespace metafile_detail

// A placeable WMF at 96 units per inch.
inline QByteArray wmfVermelho()
{
    using namespace metafile_detail;
    QByteArray registros;
    registroWmf(registros, 0x020B, {0, 0});                  // META_SETWINDOWORG y, x
    registroWmf(registros, 0x020C, {50, 100});               // META_SETWINDOWEXT height, width
    registroWmf(registros, 0x02FC, {0, 0x00FF, 0x0000, 0});  // META_CREATEBRUSHINDIRECT solid, RGB(255,0,0)
    registroWmf(registros, 0x012D, {0});                     // META_SELECTOBJECT 0
    registroWmf(registros, 0x041B, {50, 100, 0, 0});         // META_RECTANGLE bottom, right, top, left
    registroWmf(registros, 0x0000, {});                      // META_EOF
    QByteArray cabecalho;
    w16(cabecalho, 1);       // memory metafile
    w16(cabecalho, 9);       // header words
    w16(cabecalho, 0x0300);  // version
    w32(cabecalho, (18 + registros.size()) / 2);
    w16(cabecalho, 1);  // objects
    w32(cabecalho, 7);  // largest record, in words
    w16(cabecalho, 0);
    QByteArray colocavel;
    w32(colocavel, 0x9AC6CDD7);
    w16(colocavel, 0);  // handle
    for (int v : {0, 0, 100, 50})
        w16(colocavel, v);
    w16(colocavel, 96);  // units per inch
    w32(colocavel, 0);
    quint16 soma = 0;
    for (int i = 0; i < 20; i += 2)
        soma ^= qFromLittleEndian<quint16>(colocavel.constData() + i);
    w16(colocavel, soma);
    return colocavel + cabecalho + registros;
}

// An EMF of 100 x 50 device pixels (a 26,46 x 13,23 mm frame).
inline QByteArray emfVermelho()
{
    using namespace metafile_detail;
    QByteArray registros;
    w32(registros, 39);  // EMR_CREATEBRUSHINDIRECT
    w32(registros, 24);
    w32(registros, 1);           // handle
    w32(registros, 0);           // BS_SOLID
    w32(registros, 0x000000FF);  // red
    w32(registros, 0);
    w32(registros, 37);  // EMR_SELECTOBJECT
    w32(registros, 12);
    w32(registros, 1);
    w32(registros, 43);  // EMR_RECTANGLE
    w32(registros, 24);
    for (int v : {0, 0, 99, 49})
        w32(registros, v);
    w32(registros, 14);  // EMR_EOF
    w32(registros, 20);
    w32(registros, 0);
    w32(registros, 16);
    w32(registros, 20);
    QByteArray h;
    w32(h, 1);  // EMR_HEADER
    w32(h, 108);
    for (int v : {0, 0, 99, 49})  // bounds
        w32(h, v);
    for (int v : {0, 0, 2646, 1323})  // frame, 0,01 mm
        w32(h, v);
    w32(h, 0x464D4520);
    w32(h, 0x10000);
    w32(h, 108 + registros.size());
    w32(h, 5);  // records
    w16(h, 2);  // handles
    w16(h, 0);
    w32(h, 0);  // description
    w32(h, 0);
    w32(h, 0);  // palette
    w32(h, 1024);
    w32(h, 768);
    w32(h, 271);  // millimetres of the device (1024 px at 96 dpi)
    w32(h, 203);
    w32(h, 0);  // pixel format
    w32(h, 0);
    w32(h, 0);  // OpenGL
    w32(h, 270933);
    w32(h, 203200);
    return h + registros;
}

}  // namespace kv::test
