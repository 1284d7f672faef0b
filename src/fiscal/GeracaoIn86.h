#pragma once

#include "fiscal/RegistroPosicional.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace kv::fiscal {

// The IN86 delivery of payable titles to the federal tax authority: the
// record 421 file (one line per title issued in the period) and the record
// 491 file (one line per supplier of those titles), fixed-width, side by side.
const RegistroPosicional& Registro421();
const RegistroPosicional& Registro491();

struct PedidoIn86 {
    QStringList empresas;  // four-digit codes, the ones the user may use
    QDate inicio;
    QDate fim;
    QString pasta;        // the destination folder
    QString nomeArquivo;  // as typed: any folder part and extension dropped
    // "Processando 000001 de 000003 do Arq. Clientes/Fornecedores", the row and the rows.
    std::function<void(const QString& texto, int linha, int linhas)> progresso;
    // Asked after each supplier row: true ends the 491 file there.
    std::function<bool()> cancelar;
};

struct ResultadoIn86 {
    QString arquivo421;
    QString arquivo491;
    bool gerou421 = false;
    bool gerou491 = false;
    int linhas421 = 0;
    int linhas491 = 0;
    // What stopped a file: the title or supplier, the field and the error.
    QString erro421;
    QString erro491;
};

// The file of one record: the folder (a separator added), the typed name's
// file part cut before its first ".", then "_421.txt" or "_491.txt".
QString NomeArquivoIn86(const QString& pasta, const QString& nomeArquivo, const QString& registro);

// Writes both files, the 491 whatever became of the 421. A file that fails
// is not written (an older file of its name stays as it was). Titles of
// every status are read, the current user's chosen companies only, in key
// order; the suppliers in document order.
ResultadoIn86 GerarIn86(const PedidoIn86& pedido);

}  // namespace kv::fiscal
