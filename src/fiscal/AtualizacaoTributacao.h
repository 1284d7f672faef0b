#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <stdexcept>

namespace kv::fiscal {

// The rebuild of the CFOP tax summary of the current company's outgoing
// invoices of a period (`empresa` is that company), from their items. The period is taken a day wider on each side,
// both ends included, by the invoices' issue day.
struct PedidoAtualizacaoTributacao {
    QString empresa;
    QDate inicio;
    QDate fim;
    int usuario = 0;  // for the audit rows of the nature update
    int maxLog = 0;
    // Called before each invoice and once at the end with the invoices done
    // and the invoices in all; false stops before the next invoice.
    std::function<bool(int feitas, int total)> continuar;
};

struct ResultadoAtualizacaoTributacao {
    int notas = 0;              // invoices whose unit of work committed
    int alteradas = 0;          // of them, those the rebuild changed
    int resumos = 0;            // summary rows written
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

// Each invoice of the current company issued in the period, in a unit of
// work of its own: its items' missing product keys, its items without an
// operation nature set to the invoice's (each change in the audit log), and
// its summary rebuilt from its goods items by the invoice save's own rules
// (one row per item nature, an item without one under the invoice's), so
// the rebuild and the save give the same summary for the same items. An
// invoice whose stored summary and items are already so is left as it is;
// `alteradas` counts the others.
ResultadoAtualizacaoTributacao AtualizarTributacaoNotas(const PedidoAtualizacaoTributacao& pedido);

// The key of the company's product whose PR_CHAVE01 is the trimmed code, or 0.
int BuscarRegistroProduto(const QString& empresa, const QString& codigo);

}  // namespace kv::fiscal
