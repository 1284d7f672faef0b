#include "invoiceprint/ImprimirNotas.h"

#include "common/TextPrinter.h"
#include "db/StatementCache.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "invoiceprint/BlocosImpressao.h"
#include "invoiceprint/CabecalhoMercantil.h"
#include "invoiceprint/DuplicatasNota.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/FolhasNota.h"
#include "invoiceprint/RodapeContinuacao.h"
#include "invoiceprint/SaidaNota.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/LinhasNota.h"
#include "platform/TextPrintStream.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <stdexcept>

namespace kv::invoiceprint {

namespace {

QString dataSaidaDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    const QDateTime d = v.toDateTime();
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d.date().toString(QStringLiteral("dd/MM/yyyy"))
                                                         : QString();
}

QList<QVariantMap> notasDoIntervalo(const PedidoImpressaoNotas& p)
{
    QVariantMap params{{QStringLiteral("empresa"), empresaImpressao()},
                       {QStringLiteral("inicial"), p.notaInicial},
                       {QStringLiteral("final"), p.notaFinal}};
    QString sql =
        QStringLiteral("select * from NOTASAIDA where CECODEMP = :empresa and NF_NUMERO >= :inicial "
                       "and NF_NUMERO <= :final");
    if (p.registro > 0) {
        sql += QStringLiteral(" and NF_REGISTRO = :registro");
        params.insert(QStringLiteral("registro"), p.registro);
    }
    return invoicing::todasLinhas(sql + QStringLiteral(" order by NF_NUMERO"), params);
}

class Execucao {
public:
    Execucao(const PedidoImpressaoNotas& p, const ConfiguracaoImpressao& config) : pedido_(p)
    {
        e_.config = config;
        e_.familia = escolherFamilia(p.tipo);
        blocos_ = blocosDaFamilia(e_.familia.familia);
    }

    ResultadoImpressaoNotas rodar(const std::function<void(const EstadoImpressao&)>& observar)
    {
        ResultadoImpressaoNotas resultado;
        // A print with no queue chosen and no port set would go to the first
        // parallel port whatever is there, and the invoices be marked printed.
        if (pedido_.modo == 1 && semDestinoDeImpressao(PegarPortaImpressora()))
            throw std::runtime_error(MensagemSemImpressora().toStdString());
        TextPrintStream saida;
        // Each invoice's lines leave together at its flush, before its mark
        // is committed, rather than one write at a time.
        saida.holdUntilFlush(true);
        SaidaNota linhas(&saida);
        e_.saida = &linhas;
        AbrirImpressora(saida, resultado.destino, pedido_.modo, 1);
        const bool fila = !TextPrintStream::queueOf(resultado.destino).isEmpty();
        // A queue takes the job whole or not at all: its marks wait for it.
        std::unique_ptr<db::UnitOfWork> daFila = fila ? std::make_unique<db::UnitOfWork>() : nullptr;
        // An invoice asks the same few questions of each of its items (its
        // product, its fiscal class) and its blocks ask some of the header's
        // again: each select is prepared once in the invoice's transaction.
        // Every reader here takes its rows whole before asking again.
        db::PreparedReads leituras;
        try {
            for (const QVariantMap& nota : notasDoIntervalo(pedido_)) {
                if (nota.value(QStringLiteral("NF_NUMERO")).toInt() > pedido_.notaFinal)
                    break;
                e_.classes.LegendaClassFiscal.clear();
                if (nota.value(QStringLiteral("NF_STATUS")).toString().trimmed() == QLatin1String("2"))
                    continue;
                // The invoice's record is read before its unit of work, where
                // the layer keeps each select prepared for the whole run; the
                // mark and the lines go in the unit.
                QList<QVariantMap> itens = carregar(nota);
                db::UnitOfWork daNota;
                linhas.novaNota();
                imprimirNota(nota, itens);
                // A layout the family has no form for writes no line of the
                // invoice: it is not printed, so it is not marked either
                // (its unit rolls back) and the run stops on the sentence.
                if (linhas.linhasDaNota() == 0)
                    throw std::runtime_error(semFormulario(nota).toStdString());
                saida.flush();
                daNota.commit();
                ++resultado.impressas;
                resultado.ultimaImpressa = nota.value(QStringLiteral("NF_NUMERO")).toInt();
                if (observar)
                    observar(e_);
            }
        } catch (...) {
            // What has not left rolls back; a file keeps what was written.
            if (!fila && saida.isOpen())
                saida.close();
            throw;
        }
        saida.close();
        if (daFila)
            daFila->commit();
        return resultado;
    }

private:
    void marcar(const QVariantMap& nota)
    {
        const QString status = nota.value(QStringLiteral("NF_STATUS")).toString().trimmed();
        if (status.toInt() == 4) {
            // A reprint shows the exit date and time stored by the first print.
            e_.r.DataSaida = dataSaidaDe(nota.value(QStringLiteral("NF_DTASAIDA")));
            e_.r.HoraSaida = nota.value(QStringLiteral("NF_HORASAIDA")).toString();
            return;
        }
        db::StoredProcedure sp(QStringLiteral("SP_NOTASAIDA_STATUS"));
        sp.setParam(QStringLiteral("REGISTRO"), nota.value(QStringLiteral("NF_REGISTRO")).toInt());
        sp.setParam(QStringLiteral("STATUS"),
                    e_.config.sugerirDataSaida ? QStringLiteral("4") : QStringLiteral("3"));
        sp.setParam(QStringLiteral("GERANF"), 0);
        const QVariantMap out = sp.execute();
        e_.r.DataSaida = dataSaidaDe(out.value(QStringLiteral("DATASAIDA")));
        e_.r.HoraSaida = out.value(QStringLiteral("HORASAIDA")).toString();
    }

    // "O layout 1 não imprime nota consolidada ...".
    QString semFormulario(const QVariantMap& nota) const
    {
        const bool servico = e_.familia.familia == Familia::Servico;
        const QString tipo = servico                                    ? QStringLiteral("de serviços")
                             : e_.familia.familia == Familia::Mercantil ? QStringLiteral("mercantil")
                                                                        : QStringLiteral("consolidada");
        return QStringLiteral(
                   "O layout %1 não imprime nota fiscal %2: a nota %3 não foi impressa nem marcada "
                   "como impressa. Escolha o layout da nota na configuração da empresa.")
            .arg(servico ? e_.config.layoutServico : e_.config.layoutNota)
            .arg(tipo)
            .arg(nota.value(QStringLiteral("NF_NUMERO")).toInt());
    }

    // The length of the invoice's form: its header and the end of an
    // invoice whose body is empty, which the end blocks fill to the form's
    // foot. Measured once per invoice, at its first sheet break, on a copy
    // that writes nowhere.
    FolhaFormulario folhaDoFormulario()
    {
        if (!folha_) {
            SaidaNota medida;
            EstadoImpressao copia = e_;
            copia.saida = &medida;
            copia.LinhaCorpo = 0;
            blocos_->fimDaNota(copia);
            folha_ = FolhaFormulario{linhasDoCabecalho_ + medida.linhasDaFolha(),
                                     medida.terminouEmSaltoDePagina()};
        }
        return *folha_;
    }

    void cabecalho()
    {
        e_.saida->novaFolha();
        blocos_->cabecalho(e_);
        linhasDoCabecalho_ = e_.saida->linhasDaFolha();
    }

    void novaFolha(int pular)
    {
        PularLinhas(*e_.saida, pular);
        ImprimirLinha(*e_.saida, QString(QChar(15)));
        RodapeContinuacao(e_, folhaDoFormulario());
        cabecalho();
        ContarLinhasCarimbos(e_.r, e_.config.layoutNota, e_.config.colunasCarimbos, e_.corpo);
        e_.LinhaCorpo = 0;
    }

    // A new sheet before the item when the body is full (whatever the
    // stamps), or when one line is left, the stamps need more and this is
    // the last item line.
    void quebrarFolhaSeCheia()
    {
        if (e_.config.limitarItensNota)
            return;
        const int n = linhasPorFolha_;
        if (n <= 0)
            return;
        if (e_.LinhaCorpo >= n)
            novaFolha(n - e_.LinhaCorpo);
        else if (e_.LinhaCorpo == n - 1 && e_.LinhaCorpo + e_.corpo.LinhasCarimbos > n &&
                 e_.LinhasNota - 1 == e_.LinhaCorpo)
            novaFolha(n - e_.LinhaCorpo);
    }

    // The invoice's record, its items, their products and its count of body lines: reads
    // alone, which the mark does not change (it sets the status and hands
    // back the exit date and time, which marcar puts in the record).
    QList<QVariantMap> carregar(const QVariantMap& nota)
    {
        e_.r.limpar();
        e_.classes.ItemClassFiscal.clear();
        e_.corpo = ContagemCorpo{};
        e_.nota = nota;
        const ContextoCarga ctx = e_.contexto();
        carregarNota(e_.r, e_.corpo, nota, ctx);
        const int registro = nota.value(QStringLiteral("NF_REGISTRO")).toInt();
        // What the goods and combined blocks read of every invoice, and
        // the goods header again on every sheet.
        e_.duplicatasLidas.reset();
        e_.cfopsLidos.reset();
        if (e_.familia.familia == Familia::Consolidada ||
            (e_.familia.familia == Familia::Mercantil && LayoutCabecalhoMercantil(e_.config.layoutNota)))
            e_.duplicatasLidas = duplicatasDaNota(registro);
        if (e_.familia.familia == Familia::Mercantil)
            e_.cfopsLidos = CfopsDaOperacao(nota, e_.r.NaturezaCodigo);
        QList<QVariantMap> itens = AbrirItensNota(registro);
        e_.servicos = filtrarItens(itens, QStringLiteral("S"));
        if (e_.config.layoutNota == 10)
            e_.r.AliquotaIss = aliquotaIssDe(e_.servicos);
        if (e_.familia.tipoEfetivo == QLatin1String("C"))
            itens = filtrarItens(itens, QStringLiteral("P"));

        // A service form's body holds the services, one line each, in its
        // own body lines; the goods and combined forms' body the goods.
        if (e_.familia.familia == Familia::Servico) {
            e_.LinhasNota = int(itens.size());
            linhasPorFolha_ = e_.config.linhasCorpo;
        } else {
            e_.LinhasNota = invoicing::ContarLinhasItensNota(registro, QString::number(e_.config.layoutNota));
            linhasPorFolha_ = e_.config.linhasItensNota;
        }
        e_.TotalFolhas = TotalFolhas(e_.LinhasNota, linhasPorFolha_);
        produtos_.clear();
        for (const QVariantMap& item : itens)
            produtos_ << produtoDoItem(item);
        return itens;
    }

    void imprimirNota(const QVariantMap& nota, const QList<QVariantMap>& itens)
    {
        marcar(nota);
        const ContextoCarga ctx = e_.contexto();
        blocos_->inicioDaNota(e_);
        folha_.reset();
        cabecalho();
        ContarLinhasCarimbos(e_.r, e_.config.layoutNota, e_.config.colunasCarimbos, e_.corpo);
        e_.LinhaCorpo = 0;
        e_.FolhaAtual = 1;
        e_.TotalItens = int(itens.size());
        e_.r.AliquotaIcmsNota.clear();
        // Blocks that read the last item find none of an earlier invoice.
        e_.item.clear();
        for (qsizetype k = 0; k < itens.size(); ++k) {
            const QVariantMap& item = itens[k];
            e_.item = item;
            carregarItem(e_.r, e_.classes, item, produtos_[k], ctx);
            quebrarFolhaSeCheia();
            blocos_->item(e_);
            ++e_.LinhaCorpo;
        }
        blocos_->fimDaNota(e_);
    }

    PedidoImpressaoNotas pedido_;
    EstadoImpressao e_;
    int linhasPorFolha_ = 0;                // body lines of a sheet of the invoice being printed
    int linhasDoCabecalho_ = 0;             // lines of the current sheet's header
    std::optional<FolhaFormulario> folha_;  // the invoice's form, once measured
    QList<QVariantMap> produtos_;           // the product row of each item, in item order
    std::unique_ptr<BlocosFamilia> blocos_;
};

}  // namespace

ResultadoImpressaoNotas ImprimirNotas(const PedidoImpressaoNotas& pedido, const ConfiguracaoImpressao& config,
                                      const std::function<void(const EstadoImpressao&)>& observar)
{
    Execucao execucao(pedido, config);
    return execucao.rodar(observar);
}

}  // namespace kv::invoiceprint
