#include "sales/RentalContract.h"

#include "common/Formatting.h"
#include "sales/OrderReads.h"
#include "sales/OrderValues.h"
#include "common/RtfMarkers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace kv::sales {

namespace {

OrderRow primeira(const QString& sql, const QVariantMap& p)
{
    const QList<OrderRow> r = readRows(sql, p);
    return r.isEmpty() ? OrderRow() : r.first();
}

QString data(const OrderRow& r, const char* coluna)
{
    const QVariant v = r.value(QString::fromLatin1(coluna));
    return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
}

QString hora(const OrderRow& r, const char* coluna)
{
    const QVariant v = r.value(QString::fromLatin1(coluna));
    return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("hh:mm"));
}

QString cnpjIe(const QString& cnpj, const QString& ie)
{
    QString s = QStringLiteral("CNPJ: ") + cnpjAgrupado(cnpj);
    if (!ie.trimmed().isEmpty())
        s += QStringLiteral("   IE: ") + ie.trimmed();
    return s;
}

QString enderecoDe(const OrderRow& r, const char* p, const char* estado)
{
    auto c = [&](const char* s) { return trimmedText(r, (QByteArray(p) + s).constData()); };
    return montarEndereco(c("_ENDERECO"), c("_NUMERO"), c("_COMPLEMENTO"), c("_BAIRRO"), c("_CIDADE"),
                          trimmedText(r, estado));
}

}  // namespace

QString modeloContrato(int itens)
{
    return QStringLiteral("ContratoLocacaoEquipamento.%1").arg(itens, 3, 10, QLatin1Char('0'));
}

QString cnpjAgrupado(const QString& valor)
{
    QString c = valor;
    if (c.size() == 15)
        c = c.mid(1);
    c = c.leftJustified(14, QLatin1Char(' '));
    return c.mid(0, 2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('.') + c.mid(5, 3) + QLatin1Char('/') +
           c.mid(8, 4) + QLatin1Char('-') + c.mid(12, 2);
}

QString montarEndereco(const QString& rua, const QString& numero, const QString& complemento,
                       const QString& bairro, const QString& cidade, const QString& estado)
{
    QString s = rua.trimmed();
    auto parte = [&](const char* sep, const QString& v) {
        if (!v.trimmed().isEmpty())
            s += QString::fromLatin1(sep) + v.trimmed();
    };
    parte(", ", numero);
    parte(" - ", complemento);
    parte(" - ", bairro);
    parte(" - ", cidade);
    parte("/", estado);
    return s;
}

ContratoLocacao valoresDoContrato(int numero, const QString& empresa)
{
    ContratoLocacao c;
    const OrderRow p = primeira(QStringLiteral("select first 1 * from PEDIDOVENDAS where PV_NUMERO = :N and "
                                               "CECODEMP = :E order by PV_REGISTRO"),
                                {{QStringLiteral("N"), numero}, {QStringLiteral("E"), empresa}});
    const QVariant pv = p.value(QStringLiteral("PV_REGISTRO"), 0);
    const OrderRow em = primeira(QStringLiteral("select * from EMPRESAS where CECODEMP = :E"),
                                 {{QStringLiteral("E"), p.value(QStringLiteral("CECODEMP"))}});
    const OrderRow cl = primeira(QStringLiteral("select * from CLIENTES where CFCODIGO = :K"),
                                 {{QStringLiteral("K"), p.value(QStringLiteral("CFCODIGO"))}});
    const OrderRow fo = primeira(QStringLiteral("select FO_DESCRICAO from FORMAPAGTO where FO_REGISTRO = :K"),
                                 {{QStringLiteral("K"), p.value(QStringLiteral("FO_REGISTRO"))}});
    const QVariantMap doCliente{{QStringLiteral("K"), p.value(QStringLiteral("CFCODIGO"))}};
    const QList<OrderRow> entregas = readRows(
        QStringLiteral("select * from CLI_EDENTREGA where CFCODIGO = :K order by CG_REGISTRO"), doCliente);
    const QList<OrderRow> cobrancas = readRows(
        QStringLiteral("select * from CLI_EDCOBRANCA where CFCODIGO = :K order by CB_REGISTRO"), doCliente);

    // The client's default delivery address, or its first one; the client's own address without any.
    QString entrega;
    if (!entregas.isEmpty()) {
        OrderRow padrao = entregas.first();
        for (const OrderRow& e : entregas)
            if (integerOf(e, QStringLiteral("CG_REGISTRO")) == integerOf(cl, QStringLiteral("CG_REGISTRO")))
                padrao = e;
        entrega = enderecoDe(padrao, "CG", "CG_ESTADO");
    } else {
        entrega = enderecoDe(cl, "CL", "CL_EST");
    }
    QString correspondencia = QStringLiteral("O Mesmo");
    if (!cobrancas.isEmpty()) {
        const QString cobranca = enderecoDe(cobrancas.first(), "CB", "CB_ESTADO");
        if (cobranca != entrega)
            correspondencia = cobranca;
    }

    const QList<OrderRow> itens = readRows(
        QStringLiteral("select I.IT_PRODUTO, I.IT_DESCRICAO, I.IT_COMPL_DESCR, I.IT_UNIDADE, I.IT_QUANTIDADE, "
                       "P.PR_VLRVENDA from PEDIDOVENDASITENS I left join PRODUTOS P on P.PR_REGISTRO = "
                       "I.PR_REGISTRO where I.PV_REGISTRO = :K order by I.IT_NUMERO"),
        {{QStringLiteral("K"), pv}});
    c.itens = int(itens.size());

    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QDate emissao = p.value(QStringLiteral("PV_DTAEMISSAO")).toDate();
    const QString porExtenso =
        emissao.isValid() ? QStringLiteral("%1 de %2 de %3").arg(emissao.day()).arg(br.monthName(emissao.month()))
                                .arg(emissao.year())
                          : QString();
    const Decimal total = decimalOf(p, QStringLiteral("PV_VLRTOTALNF"));
    const int diarias = integerOf(p, QStringLiteral("PV_QTDE_DIARIAS"));
    const QString periodo = diarias == 1
                                ? data(p, "PV_DTHR_INICIO") + QStringLiteral(" (1 Diária)")
                                : data(p, "PV_DTHR_INICIO") + QStringLiteral(" à ") + data(p, "PV_DTHR_TERMINO") +
                                      QStringLiteral(" (%1 Diárias)").arg(diarias);

    auto& m = c.marcadores;
    auto add = [&m](const QString& k, const QString& v) { m.append({k, v}); };
    add(QStringLiteral("{[DATAPOREXTENSO]}"), trimmedText(em, "EM_CIDADE") + QStringLiteral(", ") + porExtenso);
    add(QStringLiteral("{[NUMCONTRATO]}"), trimmedText(p, "PV_LOC_NUMCONTRATO"));
    add(QStringLiteral("{[1RAZAOSOCIAL]}"), trimmedText(em, "EM_RAZAO"));
    add(QStringLiteral("{[1ENDERECO]}"),
        trimmedText(em, "EM_ENDERECO") + QStringLiteral(", ") + trimmedText(em, "EM_NUMERO") + QStringLiteral(" - ") +
            trimmedText(em, "EM_COMPLEMENTO"));
    add(QStringLiteral("{[1BAIRROCIDADEUF]}"), trimmedText(em, "EM_BAIRRO") + QStringLiteral(" - ") +
                                                   trimmedText(em, "EM_CIDADE") + QLatin1Char('/') +
                                                   trimmedText(em, "EM_ESTADO"));
    add(QStringLiteral("{[1CNPJIE]}"), cnpjIe(trimmedText(em, "EM_CNPJ"), trimmedText(em, "EM_INSCESTADUAL")));
    add(QStringLiteral("{[2RAZAOSOCIAL]}"), trimmedText(cl, "CL_RAZAO"));
    add(QStringLiteral("{[2ENDERECO]}"), trimmedText(cl, "CL_ENDERECO") + QLatin1Char(' ') +
                                             trimmedText(cl, "CL_NUMERO") + QLatin1Char(' ') +
                                             trimmedText(cl, "CL_COMPLEMENTO"));
    add(QStringLiteral("{[2BAIRROCIDADEUF]}"), trimmedText(cl, "CL_BAIRRO") + QLatin1Char(' ') +
                                                   trimmedText(cl, "CL_CIDADE") + QLatin1Char(' ') +
                                                   trimmedText(cl, "CL_EST"));
    add(QStringLiteral("{[2CNPJIE]}"), cnpjIe(trimmedText(cl, "CL_CNPJ"), trimmedText(cl, "CL_INSC")));
    add(QStringLiteral("{[VALOREXTENSO]}"),
        QStringLiteral(" R$ ") + formatarValor(total.rounded(2), 2) + QStringLiteral(" (") + ValorPorExtenso(total) +
            QLatin1Char(')'));

    int slot = 0;
    QString produto[10], q[10], unit[10], tot[10];
    for (const OrderRow& i : itens) {
        if (slot >= 10)
            break;
        if (trimmedText(i, "IT_PRODUTO").isEmpty())
            continue;
        const QString descricao =
            (QLatin1Char(' ') + textOf(i, QStringLiteral("IT_DESCRICAO")) + textOf(i, QStringLiteral("IT_COMPL_DESCR")))
                .trimmed();
        produto[slot] = (trimmedText(i, "IT_PRODUTO") + QStringLiteral(" - ") + descricao).left(60);
        const qint64 inteira = qint64(std::trunc(measureOf(i, QStringLiteral("IT_QUANTIDADE"))));
        const Decimal unitario = decimalOf(i, QStringLiteral("PR_VLRVENDA")).rounded(2);
        q[slot] = QString::number(inteira).rightJustified(7);
        unit[slot] = formatarValor(unitario, 2).rightJustified(20);
        tot[slot] = formatarValor(unitario * inteira, 2).rightJustified(16);
        ++slot;
    }
    for (int s = 0; s < 10; ++s) {
        add(QStringLiteral("{[PRODUTO%1]}").arg(s), produto[s]);
        add(QStringLiteral("{[Q%1]}").arg(s), q[s]);
        add(QStringLiteral("{[UNIT%1]}").arg(s), unit[s]);
        add(QStringLiteral("{[TOTAL%1]}").arg(s), tot[s]);
    }
    add(QStringLiteral("{[PERIODOALOCACAO]}"), periodo);
    add(QStringLiteral("{[FORMAPAGTO]}"), trimmedText(fo, "FO_DESCRICAO"));
    add(QStringLiteral("{[NOME]}"), trimmedText(em, "EM_LOC_CONTR_NOME"));
    add(QStringLiteral("{[RGNOME]}"), trimmedText(em, "EM_LOC_CONTR_RG"));
    add(QStringLiteral("{[TESTEMUNHA]}"), trimmedText(em, "EM_LOC_CONTR_TESTEMUNHA"));
    add(QStringLiteral("{[RGTESTEMUNHA]}"), trimmedText(em, "EM_LOC_CONTR_RGTESTEMUNHA"));
    add(QStringLiteral("{[ENDERECOENTREGA]}"), entrega);
    add(QStringLiteral("{[CORREPONDENCIA]}"), correspondencia);
    add(QStringLiteral("{[DATAINICIO]}"), data(p, "PV_DTHR_INICIO"));
    add(QStringLiteral("{[HORAINICIO]}"), hora(p, "PV_DTHR_INICIO"));
    add(QStringLiteral("{[TECNICOMONTA]}"), trimmedText(p, "PV_LOC_TECNICOM"));
    add(QStringLiteral("{[CONTATOENTREGA]}"), trimmedText(p, "PV_CONTATO_ENTREGA"));
    add(QStringLiteral("{[TELEFONEENTREGA]}"), trimmedText(p, "PV_FONE_ENTREGA"));
    add(QStringLiteral("{[CELULARENTREGA]}"), trimmedText(p, "PV_CEL_ENTREGA"));
    add(QStringLiteral("{[ENDERECORETIRADA]}"), entrega);
    add(QStringLiteral("{[DATATERMINO]}"), data(p, "PV_DTHR_TERMINO"));
    add(QStringLiteral("{[HORATERMINO]}"), hora(p, "PV_DTHR_TERMINO"));
    add(QStringLiteral("{[TECNICODESMONTA]}"), trimmedText(p, "PV_LOC_TECNICOD"));
    add(QStringLiteral("{[CONTATORETIRADA]}"), trimmedText(p, "PV_CONTATO_RETIRADA"));
    add(QStringLiteral("{[TELEFONERETIRADA]}"), trimmedText(p, "PV_FONE_RETIRADA"));
    add(QStringLiteral("{[CELULARRETIRADA]}"), trimmedText(p, "PV_CEL_RETIRADA"));
    add(QStringLiteral("{[PROPOSTA]}"),
        p.isEmpty() ? QString() : QStringLiteral("%1").arg(integerOf(p, QStringLiteral("PV_NUMERO")), 6, 10, QLatin1Char('0')));
    add(QStringLiteral("{[OBSERVACAO1]}"), textOf(p, QStringLiteral("PV_OBSERVACAO")));
    add(QStringLiteral("{[OBSERVACAO2]}"), textOf(p, QStringLiteral("PV_OBSERVACAO2")));
    add(QStringLiteral("{[OBSERVACAO3]}"), textOf(p, QStringLiteral("PV_OBSERVACAO3")));
    add(QStringLiteral("{[OBSERVACAO4]}"), textOf(p, QStringLiteral("PV_OBSERVACAO4")));
    add(QStringLiteral("{[NOTAFISCAL]}"), QString());
    add(QStringLiteral("{[DATAEMISSAO]}"), data(p, "PV_DTAEMISSAO"));
    add(QStringLiteral("{[DATAVALIDADE]}"), data(p, "PV_DATA_VALIDADE"));
    return c;
}

QString gerarContrato(const QString& pasta, int numero, const QString& empresa)
{
    const ContratoLocacao c = valoresDoContrato(numero, empresa);
    QFile modelo(QDir(pasta).filePath(modeloContrato(c.itens)));
    if (!modelo.open(QIODevice::ReadOnly))
        return {};
    RtfMarkers rtf(modelo.readAll());
    for (const auto& [marcador, valor] : c.marcadores)
        rtf.substituir(marcador, valor);
    const QString destino = QDir(pasta).filePath(QStringLiteral("temp.rtf"));
    QFile out(destino);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(rtf.rtf()) != rtf.rtf().size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1.").arg(destino).toStdString());
    return destino;
}

}  // namespace kv::sales
