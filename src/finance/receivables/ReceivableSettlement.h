#pragma once

#include "finance/titles/TitleSettlement.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kv::finance::receivables {

// A settlement refused by a rule (not by the server), as the shared title
// settlement throws it.
using SettlementRefused = titles::SettlementRefused;

// Settling one receivable title for the amount received: the amount rules
// (interest, fine and discount follow from the amount), the checks before
// saving, the shortfall booked as a discount or turned into remainder
// titles, and the cancellation of a settlement.
class ReceivableSettlement {
public:
    // The title as VW_TITULOSCLIENTES shows it; empty when there is none.
    static std::optional<QVariantMap> carregar(int registro);
    // The clearing date of the title's bank movement; invalid when none.
    static QDate compensacaoDoMovimento(int movimento);

    // A title type of the company by its typed code (a number padded to four
    // digits, anything else as typed).
    struct TipoTitulo {
        int registro = 0;
        QString codigo;
        QString descricao;
        bool compensacaoEditavel = false;  // credits not kept pending and TP_ALTDATAPAGCOMP 'S'
    };
    static std::optional<TipoTitulo> tipo(const QString& empresa, const QString& codigo);

    // A bank account of the company (or of none) by its code: its key and
    // the bank, agency, account and nickname as the form shows them.
    struct ContaBancaria {
        int registro = 0;
        int codigo = 0;
        QString descricao;
        QString agencia, agenciaDigito, numero, digito, apelido;
    };
    static std::optional<ContaBancaria> conta(const QString& empresa, int codigo);
    // An account of one of the companies (or of none) by its code.
    static std::optional<ContaBancaria> contaDasEmpresas(int codigo, const QStringList& empresas);
    static std::optional<ContaBancaria> contaPorRegistro(int registro);

    // The amounts after "Valor Baixado" is left: above the title the excess
    // is interest (editable) and there is no discount; below it the
    // difference is a discount; equal, neither. The fine starts at 0.
    struct Valores {
        Decimal juros, multa, desconto;
        bool jurosEditavel = false;
    };
    static Valores aoSairDoValorBaixado(const Decimal& valorTitulo, const Decimal& valorBaixado);
    // After the interest is typed (amount above the title): the fine is the
    // rest of the excess; an interest above the excess (both to cents) is
    // refused with its text.
    static Decimal multaPelosJuros(const Decimal& valorTitulo, const Decimal& valorBaixado, const Decimal& juros);

    // What "&Baixar" saves.
    struct Pedido {
        int registro = 0;
        QString empresa;  // the current company
        QDate dataBaixa;
        QDate dataCompensacao;  // the settlement date when the type does not allow another
        QString aviso;
        int contaRegistro = 0;  // CT_REGISTRO; 0 = none chosen
        QString tipoCodigo;     // as typed
        Decimal valorTitulo;
        Decimal valorBaixado;
        Decimal juros, multa, desconto;
        QString historico;
        // The shortfall became remainder titles (written in the same unit of
        // work before baixar): the title is reduced to the amount.
        bool gerarTitulos = false;
    };

    // The checks of "&Baixar" after the already-settled one, in their order:
    // the text of the first that fails, or nothing. `campo` names the edit
    // to focus; a notice settled under another date gives that date in
    // `dataForcada`.
    struct Recusa {
        QString texto;
        QString campo;
        QString legenda;  // "Atenção" or empty for the module's caption
        bool erro = true;
        QDate dataForcada;
    };
    static std::optional<Recusa> verificar(const Pedido& pedido);

    // The refusal of an amount edit whose text is no number ("Campo VALOR
    // BAIXADO: 'abc' não é um valor numérico válido."), empty when it reads
    // (a blank edit reads as 0). Shared by the payables settlement.
    static QString valorIlegivel(const QString& campo, const QString& digitado);
    // "Campo VALOR BAIXADO não pode ser negativo!" for a negative amount
    // received (it would book a discount above the title and a negative
    // bank movement), empty otherwise.
    static QString baixadoNegativo(const Decimal& valorBaixado);

    // "Título N já está baixado." when the title is settled, read now.
    static QString jaBaixado(int registro);

    // Whether the amount falls short of the title (both to cents).
    static bool faltaValor(const Decimal& valorTitulo, const Decimal& valorBaixado);

    // Settles inside the open unit of work (or one of its own): the title's
    // row is locked and must still be open (SettlementRefused "Título N já
    // está baixado." otherwise); with gerarTitulos the title is reduced to
    // the amount, its lines spread by DESCPARCCLITIT, and the discount is 0;
    // then SP_CLITITULOS_BAIXA. Server errors throw db::DatabaseError; the
    // caller rolls its unit back.
    static void baixar(Pedido pedido);

    // Opens the settled title again (SP_CLITITULOS_TIRABAIXA), in its own
    // transaction or the caller's. `data` is the cancellation's date, which
    // the accounting integration undoes an integrated settlement on
    // (invalid: today).
    static void cancelarBaixa(int registro, const QString& empresa, const QDate& data = {});

    // Whether the configuration names the revenue of interest, fine or
    // discount (CO_JURRECEITA, CO_MULRECEITA, CO_DESRECEITA).
    static bool temReceitaJuros();
    static bool temReceitaMulta();
    static bool temReceitaDesconto();
};

}  // namespace kv::finance::receivables
