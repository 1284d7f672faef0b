#pragma once

#include "db/Connection.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace kv::db {
class UnitOfWork;
}

namespace kv::finance::bank {

// The issue of one cheque that pays one or more payable titles: the list of
// titles with its fixed columns, the account with its next cheque number
// and layout, the checks before printing, and the recording of a printed
// cheque (last number, copy, items, settlement, marks) as one transaction.
class ChequeIssue {
public:
    // One title of the list: its key and exact value beside the text shown.
    struct Linha {
        int titulo = 0;
        Decimal valor;
        QString observacao;  // FORTITULOS.TI_OBSERVACAO1
        QString fornecedor;  // FO_RAZAO
        QString texto;       // the fixed-column line
    };

    // The line of a title: key in columns 1-10, value "###,###,##0.00" right
    // in 11-28, five blanks, observation in 34-73, a blank, supplier from 75.
    // Longer texts are never cut.
    static QString textoDaLinha(int titulo, const Decimal& valor, const QString& observacao,
                                const QString& fornecedor);
    // The value a line shows, read back from columns 11-28.
    static Decimal valorDoTexto(const QString& texto);
    // A back line: observation padded to 40, a blank, supplier padded to 40,
    // two blanks, the value as the line shows it right in 9 (never cut).
    static QString linhaDoVerso(const Linha& linha);
    // The back of the cheque: the first six lines, blank ones after.
    static QStringList verso(const QList<Linha>& linhas);

    struct Titulo {
        Linha linha;
        bool baixado = false;
        QString portador;  // TI_PORTADOR
        int tipo = 0;      // FORTITULOS.TP_REGISTRO
    };
    // The payable title of the key, as the list takes it; none when unknown.
    static std::optional<Titulo> titulo(int registro);

    struct Conta {
        int registro = 0;
        QString empresa;
        int banco = 0;
        QString numeroProposto;  // the last cheque number plus one, six digits
        int layout = -1;         // AACHEQUE.C_REGISTRO; -1 without one
        QString descricaoLayout;
    };
    // The account of CT_CODIGO (any company); none when unknown.
    static std::optional<Conta> conta(const QString& codigo);
    // The number after `ultimo` as six digits; "000001" when it is no number.
    static QString proximoNumero(const QString& ultimo);
    // A typed cheque number as it is stored (six digits); empty when it is
    // not a number of up to six digits.
    static QString numeroNormalizado(const QString& digitado);
    // Whether the account of CT_CODIGO belongs to the company.
    static bool contaDaEmpresa(const QString& codigo, const QString& empresa);
    // Whether the number was issued on the account already: a 'C' movement
    // with it as its document, or a cheque copy of it.
    static bool chequeEmitido(int conta, const QString& numero);

    // TIPOS.TP_REGISTRO of a type code, in the company (any company when
    // empty); none when unknown.
    static std::optional<int> tipo(const QString& codigo, const QString& empresa);
    // The code of a TIPOS key; empty when unknown.
    static QString codigoDoTipo(int registro);
    // The type code the company's settings name for cheques; empty when none.
    static QString tipoDoCheque(const QString& empresa);

    // What a printed cheque records.
    struct Registro {
        int conta = 0;   // CT_REGISTRO
        QString numero;  // six digits
        QString portador;
        QDate dataBaixa;
        QString localidade;
        QList<Linha> linhas;
        QSet<int> baixar;   // the titles to settle through SP_FORTITULOS_BAIXA
        int tipo = 0;       // the type field's key; 0 none
        int tipoMarca = 0;  // the first type of the typed code, marked on open titles; 0 none
        QString empresa;    // the current company
        int usuario = 0;
        QString historico;
    };
    struct Falha {
        int titulo = 0;
        QString mensagem;
    };
    struct Resultado {
        int copia = 0;  // CC_REGISTRO
        QList<int> baixados;
        QList<Falha> falhas;  // settlements refused; the rest is recorded
    };

    // Another cheque of the account already carries the number: nothing is
    // recorded.
    class ChequeJaEmitido : public std::runtime_error {
    public:
        ChequeJaEmitido() : std::runtime_error("Cheque já Emitido.") {}
    };

    // Takes the cheque numbers from `primeiro` to `ultimo` (six digits each)
    // of the account inside the caller's unit: CT_NUMCHEQUE becomes
    // `gravado`, unless a copy of the account already carries a number of
    // the range. The account's row stays locked until the unit ends, so a
    // second workstation taking numbers of the account waits and then finds
    // this one's copies. Throws ChequeJaEmitido, db::DatabaseError.
    static void reservarNumeros(db::UnitOfWork& work, int conta, const QString& primeiro,
                                const QString& ultimo, const QString& gravado);

    // Writes a cheque's copy inside the caller's unit: 'N' marks, empty
    // signatures, one item per title. Returns its key.
    static int gravarCopia(db::UnitOfWork& work, const QString& conexao, int conta, const QString& numero,
                           const QString& portador, const QDate& data, const QString& localidade,
                           const QList<int>& titulos);

    // Records a printed cheque in one transaction: the account's last number
    // (taken only when no copy of the account has it yet, so two
    // workstations can never both record one number), the copy with 'N'
    // marks and empty signatures, one item per title, each title of
    // `baixar` settled (a refused settlement is undone alone and reported),
    // and the account, number and type marked on the titles left open.
    // Throws ChequeJaEmitido, db::DatabaseError (nothing recorded).
    static Resultado registrar(const Registro& registro,
                               const QString& conexao = QString::fromLatin1(db::kMainConnection));
};

}  // namespace kv::finance::bank
