#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>

namespace kv::ui {
class TImprime;
}

namespace kv::finance::bank {

// The copies of the cheques issued on an account, printed on the text
// printer: value in figures and words, payee, place and date, marks,
// account, the titles paid with their expense lines, and three signature
// lines. A copy's first print fixes its signatures and marks.
class ChequeCopies {
public:
    using Assinaturas = std::array<QString, 3>;

    struct Item {
        int titulo = 0;
        QString fornecedor;  // FO_FANTASIA
        QString documento;   // TI_DUPLICATA
        int parcela = 0;
        int parcelaTotal = 0;
        QString descricao;             // IT_DESCRICAO
        std::optional<Decimal> valor;  // IT_VLRTOTAL
        QString observacao;            // TI_OBSERVACAO1
        QString empresa;               // CECODEMP
    };

    struct Copia {
        int registro = 0;
        int contaRegistro = 0;  // CT_REGISTRO
        QString numero;
        QString portador;
        QString localidade;
        QDate data;
        bool visado = false;
        bool cruzado = false;
        Assinaturas assinaturas;
        bool impresso = false;
        QString agencia, agenciaDigito, conta, contaDigito;
        int codigoConta = 0;  // CT_CODIGO
        QString banco;        // BC_CODIGO
        QString bancoNome;
        bool cancelado = false;
        Decimal total;  // the titles' TI_VLRTITULO
        QList<Item> itens;
    };

    // The account of CT_CODIGO (any company): its key and the last cheque
    // number as six digits ("000001" when it is no number); none when unknown.
    struct Conta {
        int registro = 0;
        QString numero;
    };
    static std::optional<Conta> conta(const QString& codigo);

    // The copies of the account with numbers from `inicial` to `final`, by
    // number, with their rows, totals and cancel marks.
    static QList<Copia> copias(int conta, const QString& inicial, const QString& final);
    // One copy by its key, the same way; none when unknown.
    static std::optional<Copia> copia(int registro);

    // The lines of one copy, 134 characters each (the empty line closing
    // each page aside), ten rows a page.
    static QStringList linhas(const Copia& copia);

    struct Pedido {
        int conta = 0;
        QString inicial;
        QString final;
        Assinaturas assinaturas;
        bool visado = false;
        bool cruzado = false;
        int vias = 1;
    };
    // Opens `saida`; once it is open, the copies of the range not printed
    // yet take the signatures and marks, then every copy prints `vias` times
    // in turn and the output is closed. When the output cannot be opened
    // nothing is marked and ui::ImpressaoError tells why. Throws
    // db::DatabaseError.
    static bool imprimir(ui::TImprime& saida, const Pedido& pedido);

    // Prints one copy `vias` times into `saida`, marking it printed (its
    // signatures and marks kept as stored) once the output is open when it
    // was not yet. False when the copy is unknown; ui::ImpressaoError, with
    // nothing marked, when the output cannot be opened. Throws
    // db::DatabaseError.
    static bool imprimirCopia(ui::TImprime& saida, int registro, int vias);

    // The company's signatures, and writing them back.
    static Assinaturas assinaturas(const QString& empresa);
    static void gravarAssinaturas(const QString& empresa, const Assinaturas& assinaturas);

private:
    static QList<Copia> lerCopias(const QString& condicao, const QVariantMap& valores);
    static bool abrir(ui::TImprime& saida);
    static void escrever(ui::TImprime& saida, const QList<Copia>& copias, int vias);
};

}  // namespace kv::finance::bank
