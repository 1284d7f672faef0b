#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv {
class TextPrintStream;
}

namespace kv::finance::payables {

// "Autorização Para Pagamento": one framed block of text per payable title
// of a company whose emission or due date lies in a range, four blocks to a
// page, on the text printer or its preview file.
class PaymentAuthorisation {
public:
    enum class Data { Emissao, Vencimento };

    struct Filtro {
        QDate inicial;
        QDate final;
        Data data = Data::Emissao;
        QString tipo;     // TP_CODIGO as four digits; blank: every type
        QString empresa;  // CECODEMP
    };

    struct Titulo {
        QDate vencimento;
        QDate emissao;
        QString duplicata;
        QString cheque;
        QString razao;
        QString reduzido;
        QString tipo;             // TP_DESCRICAO
        QStringList observacoes;  // the four observation lines
        Decimal valor;
    };

    // The titles of the filter, settled and open alike, in the order the
    // database returns them. Every typed value is bound.
    static QList<Titulo> titulos(const Filtro& filtro);

    // The 16 lines of one title's block: 65 characters wide while the
    // fields fit (a longer supplier name widens its line; nothing is cut).
    static QStringList bloco(const Titulo& titulo);

    // Writes every copy of the titles' blocks: a line of 132 dashes after
    // the first three blocks of a page, a form feed after the fourth; the
    // block counter runs on across copies. Returns the lines counted for
    // the preview (16 a block, 1 a dash line).
    static int escrever(TextPrintStream& saida, const QList<Titulo>& titulos, int vias);

    // The typed type code as four digits ("7" is "0007"); empty when blank
    // or not a number.
    static QString codigoTipo(const QString& digitado);
    // The description of the company's type with that code; empty when none.
    static QString descricaoTipo(const QString& codigo, const QString& empresa);

    enum class Resultado { Impresso, SemDatas, SemMovimento, SemSaida };
    struct Impressao {
        Resultado resultado = Resultado::SemDatas;
        bool visualizar = false;  // the output is a preview file to show
        QString destino;          // the printer or the preview file
        int linhas = 0;
        QString motivo;           // SemSaida: why the output could not open, for the clerk
    };
    // The whole run: both dates, then the output (the preview when asked,
    // or when the stored text printer is not a matrix printer), the titles,
    // the blocks. Nothing is opened when there is nothing to print.
    static Impressao imprimir(const Filtro& filtro, bool visualizar, int vias);

    static QString textoSemDatas();
    static QString textoSemMovimento();
};

}  // namespace kv::finance::payables
