#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace kv::finance::bank {

// "Listagem de Lançamentos": the expense lines of the payable titles settled
// in a period, grouped by the cheque or document that paid them, with the
// clearing date of the matching bank movement. Without an account only the
// companies the logged-in user may work in are listed.
class SettledPayablesListing {
public:
    struct Pedido {
        QString conta;  // CT_CODIGO typed; empty: every account
        QString tipo;   // TP_CODIGO (four digits); empty: every type
        QDate inicio;
        QDate fim;
    };

    struct Linha {
        int titulo = 0;
        QDate baixa;
        QDate compensacao;  // null when no movement of the account carries the document
        QString despesa;    // DS_DESC1
        QString cheque;
        QString empresa;
        QString observacao;
        Decimal valor;
    };

    struct TipoTitulo {
        QString codigo;
        QString descricao;
    };

    // A typed type code zero-padded to four digits and looked up ("7" is
    // "0007"); none when blank or unknown. Throws kv::ConversionError when the
    // text is not a number.
    static std::optional<TipoTitulo> tipo(const QString& texto);
    // The type of a TIPOS key, as the type search hands it back.
    static std::optional<TipoTitulo> tipoPorRegistro(int registro);

    static QList<Linha> linhas(const Pedido& pedido);

    struct Cabecalho {
        QString periodoInicial;
        QString periodoFinal;
        QString conta;  // "CT_CONTA - BC_DESCRICAO"
        QString tipo;   // the type's description
        QString usuario;
        QDate emissao = QDate::currentDate();
        QImage logo;  // the company's; none drawn when null
    };
    static ui::ReportDocument relatorio(const QList<Linha>& linhas, const Cabecalho& cabecalho);
};

}  // namespace kv::finance::bank
