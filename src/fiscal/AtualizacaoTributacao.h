#pragma once

#include "invoicing/ResumoTributacao.h"

#include <QDate>
#include <QString>

#include <functional>
#include <stdexcept>

namespace kv::fiscal {

// The rebuild of the CFOP tax summary of a company's outgoing invoices of a
// period, from their items. The period is taken a day wider on each side,
// both ends included, by the invoices' issue day.
struct PedidoAtualizacaoTributacao {
    QString empresa;
    QDate inicio;
    QDate fim;
    int usuario = 0;  // for the audit rows of the nature update
    int maxLog = 0;
    // Called before each invoice and once at the end with the rows done and
    // the rows in all; false stops before the next invoice.
    std::function<bool(int feitas, int total)> continuar;
};

struct ResultadoAtualizacaoTributacao {
    int notas = 0;          // invoices whose unit of work committed
    int resumos = 0;        // summary rows written
    bool interrompida = false;  // stopped before the end
};

// One invoice's failure: the invoices before it keep their rebuilt summary,
// this one and the rest keep what they had.
class FalhaAtualizacaoTributacao : public std::runtime_error {
public:
    FalhaAtualizacaoTributacao(int nfRegistro, int numero, const QString& serie, const QString& motivo);
    int nfRegistro() const { return nfRegistro_; }
    int numero() const { return numero_; }

private:
    int nfRegistro_;
    int numero_;
};

// Each invoice in a unit of work of its own: its items' missing product keys,
// its summary row (SP_NOTASAIDA_TRIBUTACAO, action "D") and, when a row was
// written, its items without an operation nature set to the invoice's, each
// change in the audit log.
ResultadoAtualizacaoTributacao AtualizarTributacaoNotas(const PedidoAtualizacaoTributacao& pedido);

// The ICMS rate bands of the rebuild: 25, 18, 12 and 7 % by the item's ICMS
// base and value; any other rate by the kind of its ICMS situation (2 exempt,
// 3 others) with its subtotal as base and no value.
struct ItemTributacao {
    Decimal aliquota, baseIcms, icms, subtotal, baseSubs, icmsSubs, retida;
    int tipoSituacao = 0;  // RTC_TIPO of the item's situation, 0 without one
};
void AcumularItemTributacao(invoicing::LinhaTributacao& linha, const ItemTributacao& item);

// The key of the company's product whose PR_CHAVE01 is the trimmed code, or 0.
int BuscarRegistroProduto(const QString& empresa, const QString& codigo);

}  // namespace kv::fiscal
