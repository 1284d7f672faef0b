#pragma once

#include "finance/payables/PayablesReportSql.h"
#include "platform/MessageService.h"
#include "ui/ReportDocument.h"

#include <QList>
#include <QStringList>

namespace kv::finance::payables {

// The summaries printed after the payables report (or alone): the selected
// titles' expense lines summed per payment type, cost centre, bank account
// or supplier, one line per key and a grand total.
class PayablesSummaryReport {
public:
    enum class Kind { Tipo, Custo, Contas, Fornecedor };

    struct Linha {
        QStringList colunas;  // what the key line prints before the amount
        Decimal total;
    };

    static ReportStatement montarSql(Kind kind, const PayablesReportFilter& f);
    static QString pegarCondicao(Kind kind, const PayablesReportFilter& f, QVariantMap& params);
    // One line per key, both parts of the union together, in the query's order.
    static QList<Linha> linhas(Kind kind, const PayablesReportFilter& f);

    static QString titulo(Kind kind);
    // "Tipos de pagamento sem movimento." and the others.
    static QString semMovimento(Kind kind);

    // What a summary shows when its query cannot be opened, in order: the
    // cost-centre summary tells the server's message first, every summary
    // then warns "Erro na abertura do arquivo.". With `calado` the run
    // stops there; otherwise the launcher goes on to end it with the
    // server's message.
    struct ErroAbertura {
        QList<MessageRequest> mensagens;
        bool calado = false;
    };
    static ErroAbertura erroAbertura(Kind kind, const QString& mensagemServidor);
    static ui::ReportDocument relatorio(Kind kind, const QList<Linha>& linhas, const PayablesReportFilter& f,
                                        const PayablesReportHeader& cabecalho);
};

}  // namespace kv::finance::payables
