/*
 * Saves or deletes an import process held in three cached lists: the process, its additions and
 * the items of one addition at a time. Each path runs in one unit of work. The save writes the two
 * lower lists first, tidies the item rows with direct SQL, and then derives the process's totals
 * from them, so the header goes last. The delete goes the same way up, items before additions
 * before the process. The lists are marked as saved by a callback that runs after the commit, and
 * an exception in either path comes back as a result holding its text.
 */
#include "incoming/GravacaoProcessoImportacao.h"

#include "db/UnitOfWork.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/DadosImportacao.h"

namespace kv::incoming {

const char* const kFalhaGravarImportacao = "Não foi possível Gravar este registro no momento.";

namespace {

using invoicing::executarComando;
using invoicing::primeiraLinha;
using invoicing::todasLinhas;

ResultadoImportacao falha(const std::exception& e)
{
    return {false, QString::fromUtf8(kFalhaGravarImportacao) + QLatin1Char('\n') + QString::fromUtf8(e.what())};
}

// Lists the items of one addition. The same data set serves every addition, so opening it for
// another one replaces the rows it held; changes still pending there must be applied first.
void abrirItens(invoicing::DadosImportacao& d, const QVariant& ip, const QVariant& ia)
{
    d.quAdicaoItens.close();
    d.quAdicaoItens.setParam(QStringLiteral("data1"), ip);
    d.quAdicaoItens.setParam(QStringLiteral("data2"), ia);
    d.quAdicaoItens.open();
}

// The items of every addition of the process numbered from 1 without gaps,
// in their order.
void numerarItens(int ip)
{
    // The additions are taken from the items table itself, so one without items is not visited.
    const QList<QVariantMap> adicoes =
        todasLinhas(QStringLiteral("select distinct IA_REGISTRO from PROCESSOIMPORTACAO_ADICOES_IT where "
                                   "IP_REGISTRO = :ip"),
                    {{QStringLiteral("ip"), ip}});
    for (const QVariantMap& a : adicoes) {
        const QList<QVariantMap> itens = todasLinhas(
            QStringLiteral("select IT_REGISTRO from PROCESSOIMPORTACAO_ADICOES_IT where IP_REGISTRO = :ip and "
                           "IA_REGISTRO = :ia order by IT_NUMERO, IT_REGISTRO"),
            {{QStringLiteral("ip"), ip}, {QStringLiteral("ia"), a.value(QStringLiteral("IA_REGISTRO"))}});
        // The count restarts for each addition: items numbered 1, 2, 4 become 1, 2, 3. Two items
        // with the same number keep the order of their keys.
        int numero = 0;
        for (const QVariantMap& it : itens)
            executarComando(
                QStringLiteral("update PROCESSOIMPORTACAO_ADICOES_IT set IT_NUMERO = :n where IT_REGISTRO = :it"),
                {{QStringLiteral("n"), ++numero}, {QStringLiteral("it"), it.value(QStringLiteral("IT_REGISTRO"))}});
    }
}

// Once the unit commits, the three lists hold what the database holds.
void marcarGravadas(db::UnitOfWork& work, invoicing::DadosImportacao& d)
{
    // Marking the lists before the commit would lose their pending changes if the unit then rolled
    // back. The callback holds `d` by reference, so `d` must still exist when the unit commits.
    work.afterCommit([&d] {
        for (db::DataSet* lista : {static_cast<db::DataSet*>(&d.quImportacao), static_cast<db::DataSet*>(&d.quAdicao),
                                   static_cast<db::DataSet*>(&d.quAdicaoItens)})
            lista->commitUpdates();
    });
}

}  // namespace

ResultadoImportacao GravarProcessoImportacao(invoicing::DadosImportacao& d)
{
    db::DataSet& processo = d.quImportacao;
    try {
        db::UnitOfWork work;
        processo.checkBrowseMode();
        const int ip = int(processo.field(QStringLiteral("IP_REGISTRO")).asInteger());
        // Both lists go to the database before the statements below, which read and change the
        // tables and not the lists. A list that is not open is skipped.
        if (d.quAdicao.isOpen())
            d.quAdicao.applyUpdates(work.transaction());
        if (d.quAdicaoItens.isOpen())
            d.quAdicaoItens.applyUpdates(work.transaction());
        // Items whose addition was deleted while another addition's items
        // were listed would stay behind without it.
        executarComando(QStringLiteral("delete from PROCESSOIMPORTACAO_ADICOES_IT I where I.IP_REGISTRO = :ip and "
                                       "not exists (select 1 from PROCESSOIMPORTACAO_ADICOES A where "
                                       "A.IA_REGISTRO = I.IA_REGISTRO)"),
                        {{QStringLiteral("ip"), ip}});
        numerarItens(ip);
        // Summed by the database because the open list shows the items of one addition only. It
        // must follow the delete above, or items left without their addition would count in the
        // FOB.
        const Decimal fob = invoicing::decimalDe(
            primeiraLinha(QStringLiteral("select sum(IT_VLRTOTAL) as TOTAL from PROCESSOIMPORTACAO_ADICOES_IT "
                                         "where IP_REGISTRO = :ip"),
                          {{QStringLiteral("ip"), ip}})
                .value(QStringLiteral("TOTAL")));
        processo.edit();
        processo.setValue(QStringLiteral("IP_VLRFOB"), fob);
        // Items of 1000 and 500 with freight 200 and insurance 50 give a FOB of 1500 and a CIF of
        // 1750.
        processo.setValue(QStringLiteral("IP_VLRCIF"), fob + invoicing::valor(processo, "IP_VLRFRETE") +
                                                           invoicing::valor(processo, "IP_VLRSEGURO"));
        processo.post();
        processo.applyUpdates(work.transaction());
        marcarGravadas(work, d);
        work.commit();
    } catch (const std::exception& e) {
        d.quAdicao.cancelUpdates();
        d.quAdicao.close();
        // Back to edit, so that the user can correct and save again; a process that is closed,
        // without a row or already in edit is left alone.
        if (processo.isOpen() && !processo.isEmpty() && !processo.isEditing())
            processo.edit();
        return falha(e);
    }
    return {true, {}};
}

ResultadoImportacao ExcluirProcessoImportacao(invoicing::DadosImportacao& d)
{
    db::DataSet& processo = d.quImportacao;
    db::DataSet& adicoes = d.quAdicao;
    try {
        db::UnitOfWork work;
        const QVariant ip = processo.value(QStringLiteral("IP_REGISTRO"));
        // Through the lists, so that the audit log sees every row go.
        for (adicoes.first(); !adicoes.isEmpty();) {
            // The loop has no step of its own: each pass deletes the current addition, and it ends
            // when none is left.
            abrirItens(d, ip, adicoes.value(QStringLiteral("IA_REGISTRO")));
            while (!d.quAdicaoItens.isEmpty())
                d.quAdicaoItens.deleteRecord();
            // Applied inside the loop, because the next pass closes this list and opens it for
            // another addition.
            d.quAdicaoItens.applyUpdates(work.transaction());
            adicoes.deleteRecord();
        }
        adicoes.applyUpdates(work.transaction());
        processo.deleteRecord();
        processo.applyUpdates(work.transaction());
        marcarGravadas(work, d);
        work.commit();
    } catch (const std::exception& e) {
        d.quAdicaoItens.cancelUpdates();
        d.quAdicao.cancelUpdates();
        d.quImportacao.cancelUpdates();
        return falha(e);
    }
    return {true, {}};
}

}  // namespace kv::incoming
