#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kv::dataexchange {

struct PedidoImportacaoTransp {
    QString pasta;  // the folder of the transport system's ma.add
    QDate inicio;
    QDate fim;
    QString empresa;  // the current company: its supplier registry
    // After each record read: the code and name shown, the record and the records.
    std::function<void(const QString& codigo, const QString& nome, int registro, int registros)> progresso;
    std::function<bool()> parar;
};

struct ResultadoImportacaoTransp {
    int incluidos = 0;
    int atualizados = 0;
    bool interrompida = false;
};

// The first word of a name (a one-word name whole).
QString PrimeiraPalavra(const QString& nome);
// A text as the import stores it: without ".", "/", "-", "'" and "`", cut
// to the column's width.
QString TextoImportado(const QString& texto, int largura);

// Brings the people of the transport system into the company's supplier
// register, in one unit of work: each record of ma.add (in code order)
// registered in the period, or without a registration date, updates the
// company's supplier whose reduced code is the record's code, or becomes a
// new supplier of kind person (key drawn as the supplier registry draws it).
// A stop or a failure writes nothing. A file missing a field, a value that
// does not read or a damaged header throws naming the file (ErroDbf).
ResultadoImportacaoTransp ImportarTransportadoras(const PedidoImportacaoTransp& pedido);

// The settings file of the last folder used, in the program's INI folder.
QString ArquivoDirTransp();
QString UltimaPastaTransp();
void GuardarPastaTransp(const QString& pasta);

}  // namespace kv::dataexchange
