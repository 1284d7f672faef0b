#pragma once

#include "invoiceprint/CargaRegistro.h"
#include "invoiceprint/ClasseFiscal.h"
#include "invoiceprint/ConfiguracaoImpressao.h"
#include "invoiceprint/CorpoNota.h"
#include "invoiceprint/DuplicatasNota.h"
#include "invoiceprint/FamiliaImpressao.h"
#include "invoiceprint/RegistroImpressao.h"
#include "invoiceprint/SaidaNota.h"

#include <QVariantMap>

#include <optional>

namespace kv::invoiceprint {

// What the run and the layout blocks share while one run prints: the
// settings, the record of the invoice being printed and its counters.
struct EstadoImpressao {
    ConfiguracaoImpressao config;
    EscolhaFamilia familia;
    ContextoCarga contexto() const { return {&config, familia.tipoEfetivo, familia.letra}; }

    RegistroImpressao r;
    TabelaClasseFiscal classes;  // slots and A-codes last for the run
    ContagemCorpo corpo;

    QVariantMap nota;             // the invoice row being printed
    QVariantMap item;             // the item row being printed
    QList<QVariantMap> servicos;  // the invoice's service items ('S'), in item order

    // The invoice's duplicatas and the one the next header reads first:
    // read from the start when an invoice begins, never moved back.
    QList<Duplicata> duplicatas;
    int duplicataAtual = 0;

    // The invoice's titles and its operation's CFOPs, read with its record
    // before the unit of work that marks it (the mark changes neither), so
    // that a header printed again on each sheet does not ask again. Unset,
    // a block reads them itself.
    std::optional<QList<Duplicata>> duplicatasLidas;
    std::optional<QString> cfopsLidos;

    int LinhaCorpo = 0;   // body lines printed on the current sheet
    int FolhaAtual = 1;   // the current sheet of the invoice
    int TotalFolhas = 1;  // the invoice's sheet count
    int LinhasNota = 0;   // body lines the invoice's items need (its services on a service form)
    int TotalItens = 0;   // item rows after the family's filter
    int ContadorServicos = 0;
    bool PrimeiraVez = false;

    SaidaNota* saida = nullptr;
};

}  // namespace kv::invoiceprint
