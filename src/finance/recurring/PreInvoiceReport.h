#pragma once

#include "finance/recurring/FleetReader.h"
#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace kv::finance::recurring {

// "PRÉ-NOTA SERVIÇOS": what each client of a company is billed for a month,
// its active fixed items flagged for the month and its manual entries of the
// month, with its addresses and its total. Writes nothing. Letter, portrait.
class PreInvoiceReport {
public:
    struct Pedido {
        int mes = 0;
        int ano = 0;
        QString empresa;         // the chosen company; its client register is listed
        int clienteInicial = 0;  // CFCODIGO kept by the initial field, 0 when none
        int clienteFinal = 0;
        bool inicialDigitado = false;
        bool finalDigitado = false;
        bool faturamento = true;  // "Incluir Endereços"
        bool cobranca = true;
        bool entrega = true;
        std::optional<FleetReader> frota;  // the fleet, when its source is registered
    };

    struct Item {
        QString codigo;
        QString descricao;
        int quantidade = 1;
        Decimal unitario;
        Decimal total;  // quantity × unit value, unrounded
        int dia = 0;    // due day, at most the month's last day
    };
    struct Endereco {
        QString endereco, bairro, cidade, estado, cep, tipo;
    };

    // The refusal of a reference ("Favor selecionar o mês de referência.",
    // "Favor selecionar o ano de referência."), empty when it may run.
    static QString recusaReferencia(const QString& mes, const QString& ano);

    // A client's items for the month, duplicate rows once, in a fixed order.
    static QList<Item> itens(int cliente, const Pedido& pedido);
    // A client's addresses as printed: one of each street and number, the
    // kinds left out by the boxes skipped, blanks skipped.
    static QList<Endereco> enderecos(int cliente, const Pedido& pedido);

    // The clients the filter selects, in print order.
    static QList<int> clientes(const Pedido& pedido);

    // What a run finds: the report, or the box that stops it ("Nenhum
    // cliente selecionado.", "Este cliente não possui itens para
    // visualização.").
    struct Resultado {
        QString aviso;
        std::optional<ui::BandedReport> relatorio;
    };
    static Resultado montar(const Pedido& pedido, const QString& nomeEmpresa, const QString& usuario,
                            const QImage& logo);
};

}  // namespace kv::finance::recurring
