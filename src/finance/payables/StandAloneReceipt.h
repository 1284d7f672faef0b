#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::finance::payables {

// "Recibo Avulso": a receipt or a promissory note tied to no title, for a
// payee who may or may not be a registered supplier.
class StandAloneReceipt {
public:
    struct Pedido {
        QString reduzido;  // the supplier's reduced code as typed
        QString nome;      // the payee's name
        Decimal valor;
        QString condicao;
        QString referencia;
        QString numero;
        QDate emissao;
        QDate pagamento;
        QString endereco;  // the address lines of the supplier last searched
        QString cidade;
        int vias = 1;
    };

    struct Recusa {
        QString texto;
        QString campo;
    };
    // The checks of "&Imprimir"; none when it may print.
    static std::optional<Recusa> verificar(const Pedido& pedido);

    struct Fornecedor {
        int codigo = 0;
        QString reduzido;
        QString razao;
        QString endereco;  // "street, number"
        QString cidade;    // "city - UF CEP 99999-999"
    };
    static std::optional<Fornecedor> fornecedor(int cfcodigo);
    // "CNPJ ..." or "CPF ..." of the supplier with that reduced code;
    // "CPF " alone for a payee who is not registered.
    static QString documento(const QString& reduzido);
    static bool registrado(const QString& reduzido);

    // The receipt's text of each copy: the first with the document and a
    // closing point, the later ones without the comma after the document,
    // the document only for a registered payee, and no closing point.
    static QStringList textos(const Pedido& pedido);

    struct Empresa {
        QString razao, endereco, cepFone, cnpjIe;
        QString cnpj;  // unformatted, for the promissory note
    };
    static Empresa empresa(const QString& codigo);

    static ui::ReportDocument recibo(const Pedido& pedido, const Empresa& empresa, const QString& localidade,
                                     const QImage& logo = {});
    // Printed once, whatever the copies.
    static ui::ReportDocument promissoria(const Pedido& pedido, const Empresa& empresa,
                                          const QString& localidade);
};

}  // namespace kv::finance::payables
