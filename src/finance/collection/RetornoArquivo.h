#pragma once

#include <QString>
#include <QStringList>

#include "finance/collection/TgbTitulo.h"
#include "finance/collection/TituloRetorno.h"

namespace kv::finance_collection::RetornoArquivo {

// Reads a bank's return file of collection into `lido`: the layout and the
// bank from the header's content (LayoutDoCabecalho), each line shorter than
// the layout read as if padded with blanks to it (files often lose their
// trailing blanks on the way), the records by the bank's module. Throws on a
// file that cannot be opened or recognised, on a line longer than the layout
// (LinhaInvalida naming it), or on the module's error, keeping the records
// read before it.
void Ler(const QString& caminho, RetornoLido& lido);

// The layout a return's header line says, and its bank: CNAB 240 when it
// starts with a three-digit bank code, lot "0000" and record type "0" (the
// bank at 1-3); CNAB 400 when it starts with "02RETORNO" (the bank at 77-79).
// Throws "O arquivo não é um retorno CNAB 240 nem CNAB 400." otherwise.
struct LayoutRetorno {
    TLayoutArquivo layout;
    int largura = 0;  // characters a line
    QString banco;
};
LayoutRetorno LayoutDoCabecalho(const QString& cabecalho);

// The lines with the shorter ones padded with blanks to `largura`; a longer
// line throws LinhaInvalida naming it.
QStringList CompletarLinhas(const QStringList& linhas, int largura);

}  // namespace kv::finance_collection::RetornoArquivo
