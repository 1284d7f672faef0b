#pragma once

#include "incoming/TDmNotaEntrada.h"

#include <QString>

#include <memory>

namespace kv::ui {
class TKvQuery;
}

namespace kv::incoming {

// The invoice header as its form holds it beside the invoice row: the typed
// codes (the invoice stores only the keys they name), the descriptions the
// checks show, and what the checks learn for the save.
struct CabecalhoNotaEntrada {
    // Typed codes.
    QString operacao;        // OE_CODIGO
    QString fornecedor;      // FO_REDUZIDO
    QString formaPagto;      // FO_CODIGO
    QString filial;          // CECODEMP
    QString transportadora;  // TR_CODIGO
    QString natureza;        // NO_CODIGO
    QString pedido;          // OC_CODIGO (the one-order-per-invoice mode)

    // Shown descriptions.
    QString descricaoOperacao, fantasia, razaoFilial, descricaoFormaPagto, nomeTransportadora,
        descricaoNatureza;

    // Learnt by the checks.
    QString integra;          // OE_INTEGRA
    int comprasFin = 0;       // OE_COMPRASFIN
    QString ufFornecedor;     // FO_EST
    QString documentoFornecedor;  // FO_CNPJ (type J) or FO_CPF (type F)
    bool devolucao = false;   // the nature's movement type is "D" or "R"
    int qtdParcelas = 0;      // FO_QTDPARCELAS
    int intervaloDias = 0;    // FO_INTERVALODIAS
    QString inicio;           // FO_INICIO
    int fornecedorLido = -1;  // the CFCODIGO the supplier was last read for
};

struct ResultadoCabecalho {
    QString erro;
    QString foco;  // objectName of the field the focus goes back to
    bool ok() const { return erro.isEmpty(); }
};

// Header check `numero` (1 to 10): a refused one tells its message and its
// field; a passed one writes what it found into the invoice and the header.
ResultadoCabecalho ValidarCampo(int numero, TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab);

// Leaving the supplier field: the reduced code zero-padded to five digits,
// its supplier key into CFCODIGO (both cleared when none), check 5 and, when
// it passes, the supplier's document.
ResultadoCabecalho SairFornecedor(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab);

// The supplier's CNPJ (type "J") or CPF (type "F"), empty otherwise.
void Localizar_CNPJ(const TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab);

// The payment term by its typed code: its key into FO_REGISTRO, its count,
// interval and start rule into the header; false when there is none.
bool AchaFormaFpg(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab);

// The key (OC_REGISTRO) of the current company's purchase order numbered
// `digitado`; 0 when there is none or the text is not a whole number.
int RegistroPedidoCompra(const QString& digitado);

// The header of purchase order `registroPedido` into the invoice: its
// operation (with the operation's nature), freight, the default division,
// supplier, payment term, company and the supplier's carrier. Returns the
// text to show when there is no such order ("Pedido não encontrado.") or the
// order cannot be read; empty when loaded.
QString CarregarCabecalhoPedido(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab, int registroPedido);

// A stored invoice's header (the one the data module holds) as its edits
// show it: the codes and descriptions of the keys it stores (blank for a
// key that is empty or no longer found), the operation's finance flag, the
// supplier's state and document, whether the nature returns goods, the
// company's name, and the payment term's plan when it has one.
void LerCabecalhoGravado(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab);

// The audited row of a stored invoice, for the change-log viewer.
std::unique_ptr<ui::TKvQuery> ConsultaLogNotaEntrada(int registro);

// The invoice number as typed, zero-padded to six digits when left.
QString NumeroNotaDigitado(const QString& texto);

}  // namespace kv::incoming
