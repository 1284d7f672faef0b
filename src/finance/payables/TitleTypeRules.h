#pragma once

#include "platform/Decimal.h"

#include <QObject>
#include <QString>

#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::finance::payables {

// The rules of the title types (TIPOS): one row per type and company, a
// four-digit code unique within the company, the payment kind, the value
// range and the flags that steer settlements and bank movements.
class TitleTypeRules {
public:
    // The registry's query: the type Data2 of the company Data1, cached,
    // written by TP_REGISTRO (the database gives a new row its key).
    static db::DataSet* criarQuTipos(QObject* parent);

    // A typed code zero-padded to four digits ("7" -> "0007"); "" for text
    // that is no number.
    static QString codigo(const QString& digitado);
    // The code proposed for a new type: the company's highest plus one.
    static QString proximoCodigo(const QString& empresa);
    // Whether another type of the company (any but `excetoRegistro`) has the code.
    static bool codigoCadastrado(const QString& empresa, const QString& codigo, int excetoRegistro = 0);

    // The defaults of a new row: every flag 'N', payment kind 1.
    static void preencherNovo(db::DataSet& tipos);

    // Which of the dependent flags may be changed.
    struct Habilitados {
        bool debitosPendentes = false;
        bool creditosPendentes = false;
        bool informarDatas = false;
    };
    static Habilitados habilitados(bool movimentoBancario, bool creditosPendentes);

    // The payment kinds: 1-3 in "Tipo pagamento", 4-9 in "Tributos".
    static QStringList tiposPagamento();
    static QStringList tributos();
    static constexpr int primeiroTributo = 4;

    // A value of the range as typed (points of thousands, decimal comma);
    // empty text is no value, other text that is no number too.
    static std::optional<Decimal> lerValor(const QString& texto);
    // A value as the form shows it ("#,##0.00").
    static QString mostrarValor(const std::optional<Decimal>& valor);

    // How many rows use the type (SP_VERIFICA_INTEGRIDADE).
    static int usos(int registro);
    // Deletes the type with that key in one transaction; throws on failure
    // with nothing deleted.
    static void excluir(int registro);
};

}  // namespace kv::finance::payables
