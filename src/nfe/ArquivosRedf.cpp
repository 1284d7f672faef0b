#include "nfe/ArquivosRedf.h"
#include "nfe/ArquivoTexto.h"
#include "db/Statement.h"

#include "common/Formatting.h"
#include "platform/ConversionError.h"
#include "platform/Decimal.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace kv::nfe {

namespace {

using Tipo = ArquivoRedf::Tipo;

QString s(const QSqlRecord& r, const char* campo)
{
    return r.value(QLatin1String(campo)).toString();
}

Decimal dec(const QSqlRecord& r, const char* campo)
{
    const QString t = s(r, campo).trimmed();
    return t.isEmpty() ? Decimal() : Decimal::fromString(t);
}

QString valor(const Decimal& v, int casas = 2)
{
    return v.toString(casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString valor(const QSqlRecord& r, const char* campo, int casas = 2)
{
    return valor(dec(r, campo), casas);
}

// A number as stored: no trailing zeros, a decimal comma only with decimals.
QString numeroSimples(const QSqlRecord& r, const char* campo)
{
    if (r.value(QLatin1String(campo)).isNull())
        return {};
    QString t = dec(r, campo).toString();
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString carimbo(const QDateTime& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString telefone(const QString& t)
{
    QString d;
    for (const QChar c : t)
        if (c.unicode() > 32)
            d += c;
    if (d.size() == 12)
        return d.mid(2, 10);
    if (d.size() == 11)
        return d.mid(1, 10);
    return d;
}

class EscritorRedf {
public:
    EscritorRedf(const ArquivosRedf::Parametros& p, Tipo tipo, QStringList& log, ArquivoRedf& r)
        : p_(p), tipo_(tipo), log_(log), r_(r)
    {
    }

    void gerar()
    {
        const char* prefixo = tipo_ == Tipo::Emitidas ? "MOD1" : tipo_ == Tipo::Alteradas ? "MOD1R" : "MOD1C";
        const QString pasta = pastaComSeparador(p_.pasta);
        r_.arquivo = pasta + QLatin1String(prefixo) + p_.fim.toString(QStringLiteral("ddMMyy")) +
                     QStringLiteral(".txt");
        escreverArquivoTexto(r_.arquivo, QByteArray("\xEF\xBB\xBF"), [this](const std::function<void(const QByteArray&)>& linha) {
            linha_ = &linha;
            escreverTudo();
            linha_ = nullptr;
            return r_.erro;
        });
    }

private:
    QString condicoes() const
    {
        switch (tipo_) {
        case Tipo::Emitidas:
            return QStringLiteral("coalesce(N.NF_TIPO, '') <> 'S'");
        case Tipo::Alteradas:
            return QStringLiteral("coalesce(N.NF_STATUS, '') <> '2'");
        case Tipo::Canceladas:
            return QStringLiteral("N.NF_STATUS = '2' and coalesce(N.NF_TIPO, '') <> 'S'");
        }
        return {};
    }

    void escreverTudo()
    {
        const QString datas = QStringLiteral("cast(N.NF_DTAEMISSAO as date) between ? and ?");
        QSqlQuery notas(db::connection(p_.conexao));
        notas.prepare(QStringLiteral(
                          "select N.*, E.EM_CNPJ, E.EM_CCM, EI.EM_INSCRICAO_ESTADUAL, O.NO_CODIGO, O.NO_DESCRICAO, "
                          "O.NO_FLG_DEVOLUCAO, C.CL_CPF, C.CL_CNPJ, C.CL_RAZAO, C.CL_ENDERECO, C.CL_NUMERO, "
                          "C.CL_COMPLEMENTO, C.CL_BAIRRO, C.CL_CIDADE, C.CL_EST, C.CL_CEP, C.CL_PAIS, C.CL_TEL1, "
                          "C.CL_INSC, F.FO_CPF, F.FO_CNPJ, F.FO_RAZAO, F.FO_ENDERECO, F.FO_NUMERO, "
                          "F.FO_COMPLEMENTO, F.FO_BAIRRO, F.FO_CIDADE, F.FO_EST, F.FO_CEP, F.FO_PAIS, F.FO_TEL1, "
                          "F.FO_INSC, T.TR_CNPJ, T.TR_CPF, T.TR_NOME, T.TR_INSCEST, T.TR_ENDERECO, T.TR_NUMERO, "
                          "T.TR_COMPLEMENTO, T.TR_BAIRRO, T.TR_CIDADE, T.TR_ESTADO "
                          "from NOTASAIDA N left join EMPRESAS E on E.CECODEMP = N.CECODEMP "
                          "left join CLIENTES C on C.CFCODIGO = N.CFCODIGO "
                          "left join FORNECEDORES F on F.CFCODIGO = N.CFCODIGO "
                          "left join EMPRESA_INSCRICAO_ESTADUAL EI on EI.CECODEMP = N.CECODEMP and "
                          "EI.EM_UF = C.CL_EST "
                          "left join TRANSPORTADORA T on T.TR_REGISTRO = N.TR_REGISTRO "
                          "left join NATUREZAOPE O on O.NO_REGISTRO = N.NO_REGISTRO "
                          "where N.CECODEMP = ? and %1 and %2 order by N.NF_NUMERO, N.NF_REGISTRO")
                          .arg(datas, condicoes()));
        notas.addBindValue(p_.empresa);
        notas.addBindValue(p_.inicio);
        notas.addBindValue(p_.fim);
        executarConsulta(notas);
        QList<QSqlRecord> linhas;
        while (db::nextRow(notas))
            linhas << notas.record();
        if (linhas.isEmpty()) {
            log_ << QStringLiteral("Intervalo sem notas geradas.");
            r_.erro = true;
        }

        QSqlQuery itens(db::connection(p_.conexao));
        itens.prepare(QStringLiteral("select I.*, P.PR_CODIGO, P.PR_DIGITO, P.PR_DESCRICAO, P.PR_CLASSFISCAL, "
                                     "P.PR_UNDVENDA, P.PR_TIPO, P.PR_ALQISS from NOTASAIDAITENS I "
                                     "join NOTASAIDA N on N.NF_REGISTRO = I.NF_REGISTRO "
                                     "left join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                                     "where %1 and %2 order by I.NF_REGISTRO, I.IT_NUMERO")
                          .arg(datas, condicoes()));
        itens.addBindValue(p_.inicio);
        itens.addBindValue(p_.fim);
        executarConsulta(itens);
        QHash<int, QList<QSqlRecord>> itensDaNota;
        while (db::nextRow(itens))
            itensDaNota[itens.value(QStringLiteral("NF_REGISTRO")).toInt()] << itens.record();

        registro10(linhas.isEmpty() ? QString() : s(linhas.first(), "EM_CNPJ"));
        for (const QSqlRecord& n : linhas) {
            if (tipo_ != Tipo::Emitidas &&
                n.value(QStringLiteral("NF_DTALTERADA")).toDateTime() ==
                    n.value(QStringLiteral("NF_DTAEMISSAO")).toDateTime() &&
                !n.value(QStringLiteral("NF_DTALTERADA")).isNull())
                continue;
            const QList<QSqlRecord> its = itensDaNota.value(n.value(QStringLiteral("NF_REGISTRO")).toInt());
            bool temServico = false;
            for (const QSqlRecord& i : its)
                temServico = temServico || s(i, "PR_TIPO").trimmed() == QLatin1String("S");
            registro20(n, temServico);
            if (tipo_ == Tipo::Canceladas)
                continue;
            Decimal totalServicos;
            for (const QSqlRecord& i : its) {
                if (s(i, "PR_TIPO").trimmed() == QLatin1String("S"))
                    totalServicos += dec(i, "IT_VLRTOTAL");
                if (aliquotaIss_ == Decimal() && !i.value(QStringLiteral("PR_ALQISS")).isNull())
                    aliquotaIss_ = dec(i, "PR_ALQISS");
                registro30(i);
            }
            registro40(n, totalServicos);
            registro50(n);
            registro60(n);
        }
        escrever(QStringLiteral("90|%1|%2|%3|%4|%5")
                     .arg(StrZero(c20_, 5), StrZero(c30_, 5), StrZero(c40_, 5), StrZero(c50_, 5), StrZero(c60_, 5)));
        r_.notas = c20_;
    }

    void registro10(QString cnpj)
    {
        if (cnpj.size() == 15)
            cnpj = cnpj.mid(1);
        escrever(QStringLiteral("10|1,00|%1|%2|%3")
                     .arg(cnpj, p_.inicio.toString(QStringLiteral("dd/MM/yyyy")),
                          p_.fim.toString(QStringLiteral("dd/MM/yyyy"))));
    }

    static QString saida(const QSqlRecord& n)
    {
        const QDateTime emissao = n.value(QStringLiteral("NF_DTAEMISSAO")).toDateTime();
        const QVariant dataSaida = n.value(QStringLiteral("NF_DTASAIDA"));
        if (dataSaida.isNull() || dataSaida.toDateTime() <= QDateTime(QDate(2000, 1, 1), QTime(0, 0)))
            return carimbo(emissao);
        const QString hora = s(n, "NF_HORASAIDA");
        bool ok = false;
        const int horaSaida = (hora.left(2) + hora.mid(2, 2) + QStringLiteral("00")).toInt(&ok);
        if (!ok)
            return {};
        const QString dia = dataSaida.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        const int horaEmissao = emissao.time().hour() * 10000 + emissao.time().minute() * 100 + emissao.time().second();
        if (horaEmissao < horaSaida)
            return dia + QLatin1Char(' ') + hora.left(2) + QLatin1Char(':') + hora.mid(2, 2) + QStringLiteral(":00");
        return dia + QLatin1Char(' ') + emissao.toString(QStringLiteral("hh:mm:ss"));
    }

    void registro20(const QSqlRecord& n, bool temServico)
    {
        const QString cfop = s(n, "NO_CODIGO");
        const QChar primeiro = cfop.isEmpty() ? QChar() : cfop.at(0);
        const bool exterior = primeiro == QLatin1Char('3') || primeiro == QLatin1Char('7');
        const bool entrada = inteiroEstrito(QString(primeiro)) < 4;
        const QString serie = s(n, "NF_SERIE");
        QString inscricao = s(n, "EM_INSCRICAO_ESTADUAL");
        inscricao.remove(QLatin1Char('.'));
        QString ccm;
        // The municipal registration goes with an invoice that carries services itself.
        if (temServico) {
            QString c = s(n, "EM_CCM");
            c.remove(QLatin1Char('-'));
            c.remove(QLatin1Char('.'));
            ccm = StrZero(inteiroEstrito(c.isEmpty() ? QStringLiteral("0") : c), 8);
        }
        const char kinds[] = {'I', 'R', 'C'};
        QStringList f{QStringLiteral("20"), QString(QLatin1Char(kinds[static_cast<int>(tipo_)])),
                      tipo_ == Tipo::Canceladas ? s(n, "NF_CARIMBO4LINHA5") : QString(), s(n, "NO_DESCRICAO"),
                      serie.trimmed().isEmpty() ? QStringLiteral("0") : serie, s(n, "NF_NUMERO"),
                      carimbo(n.value(QStringLiteral("NF_DTAEMISSAO")).toDateTime()), saida(n),
                      (primeiro == QLatin1Char('1') || primeiro == QLatin1Char('2') || primeiro == QLatin1Char('3'))
                          ? QStringLiteral("0")
                          : QStringLiteral("1"),
                      cfop, inscricao, ccm};
        const QString pre = entrada ? QStringLiteral("FO_") : QStringLiteral("CL_");
        auto c = [&](const char* campo) { return n.value(pre + QLatin1String(campo)).toString(); };
        QString linha = f.join(QLatin1Char('|')) + QLatin1Char('|');
        if (c("CPF").trimmed().isEmpty() && c("CNPJ").trimmed().isEmpty()) {
            const QString ni = QStringLiteral("Não informado");
            linha += QStringList{ni, ni, ni, {}, {}, ni, ni, QStringLiteral("SP"), {}, {}, {}, {}}.join(
                         QLatin1Char('|')) +
                     QLatin1Char('|');
        } else {
            QString numero = c("NUMERO");
            QString complemento = c("COMPLEMENTO");
            if (!entrada && numero.trimmed().isEmpty()) {
                const int n = complemento.trimmed().size();
                bool digito = false;
                for (const QChar ch : complemento.left(n))
                    digito = digito || ch.isDigit();
                if (digito) {
                    numero = complemento.left(10);
                    complemento = complemento.mid(10, qMax(0, n - 10));
                } else {
                    numero = QStringLiteral("00000");
                }
            }
            const QString cep = c("CEP").trimmed();
            linha += QStringList{c("CPF").trimmed().isEmpty() ? c("CNPJ") : c("CPF"),
                                 c("RAZAO"),
                                 c("ENDERECO"),
                                 numero,
                                 complemento,
                                 c("BAIRRO"),
                                 exterior ? QStringLiteral("EXTERIOR") : c("CIDADE"),
                                 exterior ? QStringLiteral("EX") : c("EST"),
                                 cep.isEmpty() ? Zeros(8) : StrZero(inteiroEstrito(cep), 8),
                                 c("PAIS"),
                                 telefone(c("TEL1")),
                                 inscricaoSemLetras(c("INSC"))}
                         .join(QLatin1Char('|'));
        }
        escrever(linha);
        ++c20_;
    }

    void registro30(const QSqlRecord& i)
    {
        const bool servico = s(i, "PR_TIPO").trimmed() == QLatin1String("S");
        const Decimal unitario = dec(i, "IT_VLRUNITARIO");
        const Decimal quantidade = dec(i, "IT_QUANTIDADE");
        // The discount's share kept to ten places; the record rounds to four.
        const Decimal liquido =
            unitario - (dec(i, "IT_ALQDESCONTO") * unitario).divided(Decimal::fromUnits(100, 0), 10);
        QString classe = s(i, "PR_CLASSFISCAL");
        classe.remove(QLatin1Char('.'));
        escrever(QStringList{QStringLiteral("30"), s(i, "PR_CODIGO") + QLatin1Char('-') + s(i, "PR_DIGITO"),
                             s(i, "PR_DESCRICAO"), classe, servico ? QStringLiteral("UN") : s(i, "PR_UNDVENDA"),
                             valor(quantidade, 4), valor(liquido, 4), valor(liquido * quantidade),
                             servico ? QStringLiteral("041") : s(i, "IT_RTICMS"), numeroSimples(i, "IT_ALQICMS"),
                             numeroSimples(i, "IT_ALQIPI"), numeroSimples(i, "IT_VLRIPI")}
                     .join(QLatin1Char('|')));
        ++c30_;
    }

    void registro40(const QSqlRecord& n, const Decimal& totalServicos)
    {
        const bool devolucao = s(n, "NO_FLG_DEVOLUCAO").trimmed() == QLatin1String("S");
        const Decimal ipi = dec(n, "NF_VLRIPI");
        const Decimal outras = dec(n, "NF_VLROUTRASDESP");
        escrever(QStringList{QStringLiteral("40"), valor(n, "NF_VLRBASEICMS"), valor(n, "NF_VLRICMS"),
                             valor(n, "NF_VLRBASESUBTRIB"), valor(n, "NF_VLRRETIDO"),
                             valor(dec(n, "NF_VLRSUBTOTAL") + totalServicos), valor(n, "NF_VLRFRETE"),
                             valor(n, "NF_VLRSEGURO"), valor(n, "NF_VLRDESCNOTA"),
                             valor(devolucao ? outras + ipi : ipi), valor(devolucao ? Decimal() : outras),
                             valor(n, "NF_VLRTOTALNF"), valor(totalServicos), valor(aliquotaIss_),
                             valor(n, "NF_VLRISS")}
                     .join(QLatin1Char('|')));
        ++c40_;
    }

    void registro50(const QSqlRecord& n)
    {
        QString documento;
        if (!n.value(QStringLiteral("TR_CNPJ")).isNull())
            documento = s(n, "TR_CNPJ").trimmed().isEmpty() ? QString() : s(n, "TR_CNPJ").mid(1, 14);
        else
            documento = s(n, "TR_CPF").trimmed().isEmpty() ? QString() : s(n, "TR_CPF").left(11);
        QString inscricao = s(n, "TR_INSCEST");
        inscricao.remove(QLatin1Char(','));
        inscricao.remove(QLatin1Char('.'));
        QString endereco = (s(n, "TR_ENDERECO").trimmed() + QStringLiteral(", ") + s(n, "TR_NUMERO").trimmed() +
                            QLatin1Char(' ') + s(n, "TR_COMPLEMENTO").trimmed() + QLatin1Char(' ') +
                            s(n, "TR_BAIRRO").trimmed())
                               .left(60);
        if (endereco.trimmed() == QLatin1String(","))
            endereco.clear();
        escrever(QStringList{QStringLiteral("50"),
                             s(n, "NF_FRETE").trimmed() == QLatin1String("S") ? QStringLiteral("0") : QStringLiteral("1"),
                             documento, s(n, "TR_NOME"), inscricao, endereco, s(n, "TR_CIDADE"), s(n, "TR_ESTADO"),
                             s(n, "NF_PLACA"), s(n, "NF_VEICULOUF"), numeroSimples(n, "NF_QUANTIDADE1"),
                             s(n, "NF_ESPESIE1"), s(n, "NF_MARCA1"), s(n, "NF_NUMERO1"),
                             valor(n, "NF_PESOLIQ1", 3), valor(n, "NF_PESOBRUTO1", 3)}
                     .join(QLatin1Char('|')));
        ++c50_;
    }

    void registro60(const QSqlRecord& n)
    {
        QStringList carimbos;
        for (int i = 1; i <= 5; ++i)
            carimbos << n.value(QStringLiteral("NF_CARIMBO1LINHA%1").arg(i)).toString();
        escrever(QStringLiteral("60|%1 %2 %3||%4|")
                     .arg(s(n, "NF_NUMERO"), s(n, "NF_SERIE"), s(n, "NO_DESCRICAO"), carimbos.join(QLatin1Char(' '))));
        ++c60_;
    }

    void escrever(const QString& linha) { (*linha_)(linha.toUtf8()); }


    const ArquivosRedf::Parametros& p_;
    Tipo tipo_;
    QStringList& log_;
    ArquivoRedf& r_;
    const std::function<void(const QByteArray&)>* linha_ = nullptr;
    Decimal aliquotaIss_;
    int c20_ = 0, c30_ = 0, c40_ = 0, c50_ = 0, c60_ = 0;
};

}  // namespace

QString ArquivoRedf::mensagem() const
{
    if (!erro)
        return QStringLiteral("Arquivo [%1] Gerado com Êxito.").arg(arquivo);
    switch (tipo) {
    case Tipo::Emitidas:
        return QStringLiteral("Erro na geração do Arquivo. Deseja visualizar o log?");
    case Tipo::Alteradas:
        return QStringLiteral("Não há Notas Alteradas no período informado. Deseja visualizar o log?");
    case Tipo::Canceladas:
        return QStringLiteral("Não há Notas canceladas no período informado. Deseja visualizar o log?");
    }
    return {};
}

ArquivoRedf ArquivosRedf::gerarArquivo(const Parametros& p, ArquivoRedf::Tipo tipo, QStringList& log)
{
    ArquivoRedf r;
    r.tipo = tipo;
    EscritorRedf(p, tipo, log, r).gerar();
    return r;
}

QVector<ArquivoRedf> ArquivosRedf::gerar(const Parametros& p, QStringList& log)
{
    QVector<ArquivoRedf> r;
    for (const Tipo t : {Tipo::Emitidas, Tipo::Alteradas, Tipo::Canceladas})
        r << gerarArquivo(p, t, log);
    return r;
}

}  // namespace kv::nfe
