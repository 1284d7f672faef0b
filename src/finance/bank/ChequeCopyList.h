#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::bank {

// The list of the cheque copies of the user's companies, by cheque number and
// date, with the titles each cheque paid; the print of one copy goes through
// ChequeCopies. A copy is deleted with its title rows in one transaction,
// taking the cheque number off its titles, and only while none of them is
// settled.
class ChequeCopyList {
public:
    struct Filtro {
        QString inicial;  // cheque numbers; typed numbers are zero-filled to six
        QString final;
        QDate inicio;
        QDate fim;
    };
    struct Linha {
        int registro = 0;  // CC_REGISTRO
        QString numero;
        QString portador;
        QDate data;
        QString conta;  // CT_CONTA-CT_DIG
        QString agencia;
        int contaRegistro = 0;
        QString banco;  // BC_DESCRICAO
    };
    // A typed cheque number as the copies keep it: six digits when it is a
    // number, as typed (trimmed) otherwise.
    static QString numero(const QString& digitado);
    // The copies of the filter; "Informe o Intervaldo de Data!" (ChequeRefusal)
    // without both dates. A filled "Inicial" selects the numbers from it to
    // "Final", both included. Throws ChequeRefusal, db::DatabaseError.
    static QList<Linha> localizar(const Filtro& filtro);

    struct Titulo {
        int registro = 0;
        QString fantasia;
        QString documento;
        QDate emissao;
        QDate vencimento;
        QDate pagamento;
        Decimal valor;
        QString valorFinal;  // "###,##0.00" right in 12
        QString tipo;        // TP_CODIGO
        QString cheque;
        QString conta;  // CT_CODIGO of the title's account
        QString observacao;
        bool baixado = false;
    };
    static QList<Titulo> titulos(int copia);
    // "Valor: " and the sum of the titles' values.
    static QString rotuloValor(const QList<Titulo>& titulos);

    // Deletes the copy and its title rows and takes the number off its
    // titles, in one transaction. Refused (ChequeRefusal, nothing deleted)
    // when one of its titles is settled. Throws db::DatabaseError.
    static void excluir(int copia);
};

}  // namespace kv::finance::bank
