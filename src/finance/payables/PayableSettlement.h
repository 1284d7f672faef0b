#pragma once

#include "platform/Decimal.h"
#include "platform/MessageService.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace kv::finance::payables {

// Settling one payable title for the amount paid: the title as the form
// shows it, the checks before anything is written (in their order), the
// shortfall turned into remainder titles, the tax data and the settlement
// procedure, all inside one unit of work.
class PayableSettlement {
public:
    // The title from VW_TITULOSFORNECEDORES with the columns of FORTITULOS
    // the settlement needs beside it (FO_ORIGEM, US_REGISTRO_BAIXA,
    // TI_REPLICADO, TI_ORIGEM, DT_APURACAO_REC, REF_RECOLHIMENTO,
    // FLG_TIPO_GUIAS); empty when there is none.
    static std::optional<QVariantMap> carregar(int registro);

    // What "Baixar" settles with: the values on screen.
    struct Pedido {
        int registro = 0;          // TituloRegistro
        QString empresa;           // Empresa, handed to the procedure
        QString empresaTitulo;     // CECODEMP of the title
        int fornecedorOrigem = 0;  // FO_ORIGEM of the title, 0 none
        QString contaCodigo;       // the account code as typed
        int contaRegistro = 0;     // ContaRegistro: the account shown
        QString tipoCodigo;        // as typed
        int tipoRegistro = 0;      // the type key bound to the type edit, 0 none
        QString cheque;
        QDate dataBaixa;  // invalid when the field is empty or no date
        Decimal valorTitulo;
        Decimal valorBaixado;
        Decimal juros, multa, desconto;
        QString historico;
        QString referencia;
        QDate apuracao;  // invalid when empty
        // The shortfall became remainder titles (written before, in the same
        // unit of work): the title is reduced to the amount paid.
        bool gerarTitulos = false;
    };

    // A check that failed: its box and the edit that takes the focus. A
    // cheque settled under another date gives that date in `dataForcada`.
    struct Recusa {
        QString texto;
        QString campo;
        QString legenda;  // empty: the module's caption
        MessageKind tipo = MessageKind::Error;
        QDate dataForcada;
    };

    // The checks of "Baixar" in their order, reading the database where they
    // must; nothing is written. `continuarComOutraEmpresa` is asked the
    // question of an account that is not the active company's and answers
    // whether to go on (a refusal then has an empty text).
    static std::optional<Recusa>
    verificar(const Pedido& pedido,
              const std::function<bool(const QString& texto)>& continuarComOutraEmpresa);
    // The text of that question.
    static QString textoContaDeOutraEmpresa();

    // Open items of the supplier of origin's ordinary titles in that company
    // that carry a tax this title was withheld for: while any is left the
    // tax title may not be paid. 0 for a title without a supplier of origin.
    static int retencoesPendentes(const QString& empresa, int registro, int fornecedorOrigem);

    // "Título N já está baixado." when the title is settled, read now.
    static QString jaBaixado(int registro);

    // The amount and the title's value to cents, as a value written with two
    // decimals and read back (an exact half goes to the even cent).
    static Decimal centavosDoFormato(const Decimal& valor);
    // Whether the amount falls short of the title, both to cents that way.
    static bool faltaValor(const Decimal& valorTitulo, const Decimal& valorBaixado);

    // Settles inside the open unit of work (or one of its own): the row is
    // locked and must still be open; with gerarTitulos the title is reduced
    // to the amount paid and its lines spread by DESCPARCFORTIT, and the
    // discount is 0; the reference and apuração date are written (the zero
    // date when none); then SP_FORTITULOS_BAIXA. With `replica` the
    // receivable that mirrors it is recorded in TI_REPLICADO in the same
    // unit. Refusals throw titles::SettlementRefused, server errors
    // db::DatabaseError.
    static void baixar(Pedido pedido, int replica = 0);

    // The title reduced by what the remainder titles carry: its old value
    // kept in TI_VLRORIGINAL, value and total less the remainder, and the
    // lines spread over what is left.
    static void reduzirTitulo(int registro, const Decimal& valorTitulo, const Decimal& valorBaixado);

    // What a bank paid on a title, by the rule above (faltaValor): nothing
    // when the amount covers `valorTitulo`; otherwise, inside the open unit
    // of work, the shortfall becomes one new open title (a copy of this one
    // with its due date, PayableRemainderTitles) and the title is reduced to
    // the amount paid; the new title's key comes back. Each expense line is
    // split between the two titles in proportion to what was paid
    // (titles::repartirPagamento), cents placed so that each title's lines
    // add up to its value; a title without lines gives the new title one line
    // of the whole rest. The payables return file settles through it.
    static std::optional<int> saldoDoPagamento(int registro, const Decimal& valorTitulo,
                                               const Decimal& valorBaixado);

    // The cheque-issue title type (TP_REGISTRO_EMISSAO_CHEQUE) of the
    // configuration row the company uses; 0 when none.
    static int tipoEmissaoCheque(const QString& empresa);

    // Whether an expense code is configured for interest, fine and discount
    // (CO_JURDESPESA, CO_MULDESPESA, CO_DESDESPESA not 0).
    static bool temDespesaJuros();
    static bool temDespesaMulta();
    static bool temDespesaDesconto();

    // The zero date written as the apuração date of a title without one.
    static QDate dataZero() { return QDate(1899, 12, 30); }
};

}  // namespace kv::finance::payables
