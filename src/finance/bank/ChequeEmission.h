#pragma once

#include "db/Connection.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv::finance::bank {

// The emission of cheques of one bank account for the open payable titles of
// a company falling due in a period: the titles are grouped into cheques
// (one per title, per due date, per supplier, or per both), numbered from a
// first number, and each cheque's copy, the marks on its titles and the
// account's last number are written in one transaction. The cheques are then
// printed from their copies; the titles of the printed ones can be settled
// afterwards, all in one transaction.
class ChequeEmission {
public:
    enum class Agrupamento { PorTitulo, PorDia, PorFornecedor, PorDiaFornecedor };
    // "Total por Dia" and "Total por Fornecedor" as one grouping.
    static Agrupamento agrupamento(bool porDia, bool porFornecedor);

    // A title as the emission reads it from VW_TITULOSFORNECEDORES.
    struct Titulo {
        int registro = 0;
        QDate vencimento;
        int fornecedor = 0;  // CFCODIGO
        QString portador;    // TI_PORTADOR
        QString razao;       // FO_RAZAO
        Decimal valor;       // TI_VLRTITULO
    };

    struct Filtro {
        QString empresa;
        int conta = 0;  // CT_REGISTRO; titles of no account are taken too
        QDate inicio;
        QDate fim;
        QString fornecedor;  // FO_REDUZIDO; empty: every supplier
        Agrupamento agrupamento = Agrupamento::PorTitulo;
    };
    // The open titles of the company due in the period, without a cheque, of
    // the account or none, in the grouping's order (the key last).
    static QList<Titulo> SelecionarTitulos(const Filtro& filtro,
                                           const QString& conexao = QString::fromLatin1(db::kMainConnection));

    struct Cheque {
        QString numero;  // six digits
        QString portador;
        QDate data;  // the due date of its first title
        QList<int> titulos;
        Decimal valor;
    };
    // The cheques of titles read in order: a new cheque at the first title and
    // whenever the grouping's key changes, numbered from `primeiro`. The payee
    // is `favorecido` when not blank, else the first title's bearer (grouping
    // by supplier alone: its company name when the bearer is blank).
    static QList<Cheque> agrupar(const QList<Titulo>& titulos, Agrupamento agrupamento, qint64 primeiro,
                                 const QString& favorecido);

    struct Emissao {
        int conta = 0;  // CT_REGISTRO; 0 no account loaded
        QString empresa;
        QDate inicio;
        QDate fim;
        QString fornecedor;
        Agrupamento agrupamento = Agrupamento::PorTitulo;
        QString numeroInicial;  // as typed
        QString favorecido;
        std::optional<QDate> dataFixa;  // "Data de Emissao Fixa"
        QString localidade;
        int tipo = 0;  // TIPOS key marked on the titles; 0 none
    };
    // Writes the cheques in one transaction on the connection: the range of
    // numbers taken on the account (refused when a copy of the account has
    // one of them), one copy per cheque with its titles, each title marked
    // with its number (and the type), CT_NUMCHEQUE the last number. Nothing
    // stays when anything fails. Throws ChequeRefusal (no account, a first
    // number that is not a number or a range past six digits, a fixed date
    // that is no date, no layout for the account's bank, no titles), ChequeIssue::ChequeJaEmitido,
    // db::DatabaseError.
    static QList<Cheque> emitir(const Emissao& emissao,
                                const std::function<void(int percentual)>& progresso = {},
                                const QString& conexao = QString::fromLatin1(db::kMainConnection));

    // How the printed cheques' titles are settled.
    struct Baixa {
        QString empresa;
        int conta = 0;
        QDate data;  // invalid: each title's due date
        int usuario = 0;
        QString historico;
    };
    // Settles every title of the cheques through SP_FORTITULOS_BAIXA in one
    // transaction; a refused settlement undoes them all. Returns the titles
    // settled. Throws db::DatabaseError.
    static QList<int> baixar(const QList<Cheque>& cheques, const Baixa& baixa,
                             const QString& conexao = QString::fromLatin1(db::kMainConnection));

    // The copy of a cheque of the account, as the cheque prints it.
    struct Copia {
        int registro = 0;
        QString portador;
        QDate data;
        QString localidade;
        Decimal valor;  // the sum of its titles
    };
    static std::optional<Copia> copia(int conta, const QString& numero);

    struct Impressao {
        QStringList impressos;
        QString falhou;  // the number whose print failed; empty when none did
        QString motivo;  // why it failed, when the printer told
    };
    // Prints the cheques of the numbers from their copies on the layout, in
    // order, to the preview or the printer; stops at the first that does not
    // print. `antes` runs before each cheque.
    static Impressao imprimir(int conta, int layout, const QStringList& numeros, bool visualizar,
                              const std::function<void(const QString& numero)>& antes = {});

    // FO_RAZAO of the supplier of the reduced code (any company); empty when
    // there is none.
    static QString fornecedor(const QString& reduzido);

    // The layout of the account's bank; -1 without one.
    static int layoutDaConta(int conta, const QString& conexao = QString::fromLatin1(db::kMainConnection));
};

}  // namespace kv::finance::bank
