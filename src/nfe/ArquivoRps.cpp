/*
 * Exports one company's invoices of a series and number range as a text file of RPS records,
 * fixed-width or pipe-delimited according to the company's municipality code. ArquivoRps::gerar
 * picks the layout and hands over to Gerador, which writes from inside the callback it gives to
 * escreverArquivoTexto. The invoice query is walked twice: once to count the rows and take the
 * header's dates, then to write the detail lines. For each invoice servicos adds up the service
 * items first, and the detail method turns that sum into a line and into the running totals that
 * the trailer prints last. Warnings, log lines and the error flag gather in the one ResultadoRps
 * that the caller gets back.
 */
#include "nfe/ArquivoRps.h"
#include "nfe/ArquivoTexto.h"
#include "db/Statement.h"

#include "common/Formatting.h"
#include "common/ImportTextRoutines.h"
#include "platform/ConversionError.h"
#include "platform/Decimal.h"
#include "platform/Win1252.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace kv::nfe {

namespace {


// Null, invalid and blank values count as zero, so sums can take a column without testing it
// first.
Decimal dec(const QVariant& v)
{
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty() ? Decimal::fromString(v.toString())
                                                                          : Decimal();
}

QString txt(const QSqlQuery& q, const char* campo)
{
    return q.value(QLatin1String(campo)).toString();
}

// Tells SQL NULL from an empty string, which txt cannot do since both read as empty text there.
// The choice between CPF, CNPJ and no document rests on this.
bool nulo(const QSqlQuery& q, const char* campo)
{
    return q.value(QLatin1String(campo)).isNull();
}

// Only a capital S, blanks around it ignored, means yes; NULL and every other text mean no.
bool sim(const QSqlQuery& q, const char* campo)
{
    return txt(q, campo).trimmed() == QLatin1String("S");
}

// "#0.00" with a decimal comma.
QString virgula(const Decimal& v)
{
    return v.toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Whole cents for the fixed-width fields, which carry no decimal separator: 12.34 becomes 1234.
qint64 centavos(const Decimal& v)
{
    return (v * 100).rounded(0).toString(0).toLongLong();
}

// An integer that reads 0 when it is not a number (or out of range).
qint64 inteiroOuZero(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Upper case of the letters a to z only.
QString maiusculasAZ(const QString& s)
{
    QString r = s;
    // The range test leaves accented letters as they are; 32 is the distance between the two
    // cases, as from 97 (a) to 65 (A).
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

// A null date gives an empty text, which LinhaFixa::texto then fills to the full eight positions.
QString data8(const QVariant& v)
{
    return v.toDateTime().toString(QStringLiteral("yyyyMMdd"));
}

QString dataBr(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
}

// One fixed-width line: every field is cut or filled to its width, and a
// cut is logged, so a long value never moves the fields after it.
class LinhaFixa {
public:
    // The warnings list is held by reference and must outlive the line. The invoice number serves
    // only the warning text, and the file header passes an empty one.
    LinhaFixa(QStringList& avisos, QString nota) : avisos_(avisos), nota_(std::move(nota)) {}

    // Adds the text with no width check or warning, so the caller must pass exactly the width of
    // the field, unless nothing follows it on the line.
    void fixo(const QString& s) { linha_ += s; }
    void texto(const QString& valor, int largura, const char* campo)
    {
        if (valor.size() > largura) {
            cortado(campo, largura);
            linha_ += valor.left(largura);
        } else {
            linha_ += PadR(valor, largura);
        }
    }
    void numero(qint64 valor, int largura, const char* campo)
    {
        // An overlong number keeps its last digits, the opposite of the text fields: 123456 in a
        // width of 5 leaves 23456.
        QString s = StrZero(valor, largura);
        if (s.size() > largura) {
            cortado(campo, largura);
            s = s.right(largura);
        }
        linha_ += s;
    }
    // Digits filled with zeros on the left, cut on the right.
    void digitos(const QString& valor, int largura, const char* campo)
    {
        if (valor.size() > largura) {
            cortado(campo, largura);
            linha_ += valor.left(largura);
        } else {
            linha_ += CompletarEsquerda(valor, QStringLiteral("0"), largura);
        }
    }
    const QString& str() const { return linha_; }

private:
    // A cut is only a warning: it leaves the error flag alone and the line is still written.
    void cortado(const char* campo, int largura)
    {
        avisos_ << QStringLiteral("Nota Nº: %1, campo %2 cortado em %3 caracteres.")
                       .arg(nota_, QLatin1String(campo))
                       .arg(largura);
    }
    QStringList& avisos_;
    QString nota_;
    QString linha_;
};

// What the service items of one invoice add up to.
struct ServicosNota {
    bool algumItem = false;   // the invoice has service items
    // Items that entered the sums. It can stay 0 while algumItem is true, when the delimited
    // layout skips every item for lack of a service code.
    int itensTomados = 0;
    // Code of the last item, in IT_NUMERO order, whose product has a non-null one.
    QString codigo;
    // In the delimited layout one item with retention is enough; in the fixed one the last item
    // with a non-null code decides.
    bool retido = false;
    // Rate of the last item whose PR_TIPO is S; it stays zero when there is none.
    Decimal aliquota;
    Decimal valor;
    // This and issRetido are filled for the delimited layout only. The ISS of an item goes to one
    // or the other, never to both.
    Decimal iss;
    Decimal issRetido;
    QString texto;
};

// Produces one file per instance: the totals start at zero and are not reset between runs.
// Parameters and result are references, so both must outlive it.
class Gerador {
public:
    Gerador(const ParametrosRps& p, ResultadoRps& r) : p_(p), r_(r) {}

    void gerar(bool delimitado)
    {
        delimitado_ = delimitado;
        // The short name steps in when the company name is blank. Characters a file name cannot
        // hold are dropped first: name AB with invoices 10 to 20 gives NFEMUNIAB10-20.txt.
        const QString nome = ArquivoRps::nomeParaArquivo(p_.razaoSocial.trimmed().isEmpty() ? p_.nomeCurto
                                                                                             : p_.razaoSocial);
        const QString pasta = pastaComSeparador(p_.pasta);
        r_.arquivo = pasta + QStringLiteral("NFEMUNI%1%2-%3.txt")
                                 .arg(nome)
                                 .arg(p_.notaInicial)
                                 .arg(p_.notaFinal);
        // linha_ points at the callback's own parameter, so it is valid only while the lambda
        // runs, and escrever must not be called outside it. The error flag is returned after
        // everything is written, once all the checks have had their say.
        escreverArquivoTexto(r_.arquivo, QByteArray(), [this](const std::function<void(const QByteArray&)>& linha) {
            linha_ = &linha;
            escreverTudo();
            linha_ = nullptr;
            return r_.erro;
        });
    }

private:
    void escreverTudo()
    {
        QSqlQuery empresa(db::connection(p_.conexao));
        empresa.prepare(QStringLiteral("select EM_CNPJ, EM_CEI, EM_TIPOTRIB, EM_DTADESAOSN, EM_ALQISSSN "
                                       "from EMPRESAS where CECODEMP = ?"));
        empresa.addBindValue(p_.empresa);
        executarConsulta(empresa);
        const bool temEmpresa = db::nextRow(empresa);

        QSqlQuery notas(db::connection(p_.conexao));
        // The rows are read twice, so the query must be able to move backwards; a forward-only one
        // could not be rewound below.
        notas.setForwardOnly(false);
        // The left joins keep an invoice whose company or customer row is missing; its columns
        // then read as NULL.
        notas.prepare(QStringLiteral(
            "select N.NF_REGISTRO, N.NF_SERIE, N.NF_NUMERO, N.NF_DTAEMISSAO, N.NF_STATUS, N.NF_VLRIRRF, "
            "N.NF_VLRINSS, N.NF_VLRCONTSOCIAL, C.CL_DESTACAR_ISS, C.CL_CPF, C.CL_CNPJ, C.CL_CCM, C.CL_CIDADE, "
            "C.CL_INSC, C.CL_RAZAO, C.CL_ENDERECO, C.CL_NUMERO, C.CL_COMPLEMENTO, C.CL_BAIRRO, C.CL_EST, "
            "C.CL_CEP, C.CL_EMAIL, C.CL_EMAIL_NEW, C.CL_TEL1, E.EM_CCM, E.EM_DESTACAR_ISS "
            "from NOTASAIDA N left join EMPRESAS E on E.CECODEMP = N.CECODEMP "
            "left join CLIENTES C on C.CFCODIGO = N.CFCODIGO "
            "where N.CECODEMP = ? and N.NF_SERIE = ? and N.NF_NUMERO between ? and ? "
            "order by N.NF_NUMERO, N.NF_REGISTRO"));
        notas.addBindValue(p_.empresa);
        notas.addBindValue(p_.serie.trimmed());
        notas.addBindValue(p_.notaInicial);
        notas.addBindValue(p_.notaFinal);
        executarConsulta(notas);

        int quantas = 0;
        QVariant primeira, ultima, ccmEmpresa;
        while (db::nextRow(notas)) {
            // The header comes before the details but needs values from the whole range, hence
            // this first pass. Because of the sort order, the dates are those of the lowest and
            // highest invoice numbers, not necessarily the earliest and latest.
            if (quantas == 0) {
                primeira = notas.value(QStringLiteral("NF_DTAEMISSAO"));
                ccmEmpresa = notas.value(QStringLiteral("EM_CCM"));
            }
            ultima = notas.value(QStringLiteral("NF_DTAEMISSAO"));
            ++quantas;
        }
        r_.notas = quantas;

        if (delimitado_)
            cabecalhoDelimitado(temEmpresa ? &empresa : nullptr, primeira, ultima);
        else
            cabecalhoFixo(ccmEmpresa.toString(), primeira, ultima);

        // Puts the query back before its first row, so that the next step forward lands on the
        // first invoice again.
        notas.seek(-1);
        while (db::nextRow(notas)) {
            const ServicosNota s = servicos(notas);
            // An invoice without service items gets no detail line and adds nothing to the totals.
            if (!s.algumItem)
                continue;
            if (delimitado_)
                detalheDelimitado(notas, s);
            else
                detalheFixo(notas, s);
        }

        // The trailer has to come after the loop, since the detail methods fill the totals. In the
        // delimited form the third amount is a constant 0,00. The fixed form is 1 + 7 + 15 + 15
        // positions, so a total of 150.00 is written as 15000 with zeros in front.
        if (delimitado_)
            escrever(QStringLiteral("90|%1|%2|%3|%4|%5|")
                         .arg(quantas)
                         .arg(virgula(totalServicos_), virgula(totalIss_), virgula(Decimal()),
                              virgula(totalIssRetido_)));
        else
            escrever(QStringLiteral("9") + StrZero(quantas, 7) + StrZero(centavos(totalServicos_), 15) +
                     Zeros(15));

        // Counts over the whole range: one summed item in any invoice is enough to avoid this
        // error. Header and trailer have been written by now.
        if (r_.itensServico == 0) {
            r_.log << QStringLiteral("Não existem itens de serviço;");
            r_.erro = true;
        }
    }

    // Runs one item query per invoice and adds up its service items, without writing anything
    // itself. The two layouts differ in which items count, how retention is combined and how the
    // texts are separated.
    ServicosNota servicos(const QSqlQuery& nota)
    {
        ServicosNota s;
        QSqlQuery itens(db::connection(p_.conexao));
        itens.prepare(QStringLiteral(
            "select I.IT_PRODUTO, I.IT_VLRTOTAL, I.IT_ALQISS, I.IT_VLRISS, I.OBS1, I.OBS2, I.OBS3, "
            "P.PR_CODSERVICO, P.PR_ISSRETIDOFONTE, P.PR_TIPO, P.PR_DESCRICAO "
            "from NOTASAIDAITENS I left join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
            "where I.NF_REGISTRO = ? and I.IT_TIPOPRODUTO = 'S' order by I.IT_NUMERO"));
        itens.addBindValue(nota.value(QStringLiteral("NF_REGISTRO")));
        executarConsulta(itens);
        // The pipe already separates fields in the delimited layout, so the texts inside a field
        // are parted by two backslashes there. In the fixed layout the text is the last thing on
        // the line and can use the pipe.
        const QString separador = delimitado_ ? QStringLiteral("\\\\") : QStringLiteral("|");
        const bool empresaDestaca = sim(nota, "EM_DESTACAR_ISS");
        const bool clienteDestaca = sim(nota, "CL_DESTACAR_ISS");
        while (db::nextRow(itens)) {
            s.algumItem = true;
            // The skipped item adds neither value nor text, but algumItem is already set, so the
            // invoice still reaches its detail method.
            if (delimitado_ && txt(itens, "PR_CODSERVICO").trimmed().isEmpty()) {
                r_.avisos << QStringLiteral(
                                 "Nota Nº: %1 com Item de serviço Nº %2, não está com o Código do serviço "
                                 "preenchido.")
                                 .arg(txt(nota, "NF_NUMERO"), txt(itens, "IT_PRODUTO"));
                continue;
            }
            // A null code leaves the code and retention flag of the earlier items in place.
            if (!nulo(itens, "PR_CODSERVICO")) {
                s.codigo = txt(itens, "PR_CODSERVICO");
                if (delimitado_)
                    s.retido = s.retido || sim(itens, "PR_ISSRETIDOFONTE");
                else
                    s.retido = sim(itens, "PR_ISSRETIDOFONTE");
            }
            if (sim(itens, "PR_TIPO")) {
                s.aliquota = dec(itens.value(QStringLiteral("IT_ALQISS")));
                if (delimitado_) {
                    const Decimal iss = dec(itens.value(QStringLiteral("IT_VLRISS")));
                    // The ISS counts as retained only when company, customer and product all say
                    // S. With all three, an ISS of 5.00 goes to issRetido; with one missing, to
                    // iss.
                    if (empresaDestaca && clienteDestaca && sim(itens, "PR_ISSRETIDOFONTE"))
                        s.issRetido += iss;
                    else
                        s.iss += iss;
                }
            }
            // The value is summed whatever PR_TIPO says; only the rate and the ISS depend on it.
            s.valor += dec(itens.value(QStringLiteral("IT_VLRTOTAL")));
            ++s.itensTomados;
            ++r_.itensServico;
            bool algumaObs = false;
            // The product description is used only when all three notes are blank. Notes A, blank
            // and B give A|B| in the fixed layout, with the separator after the last one too.
            for (const char* obs : {"OBS1", "OBS2", "OBS3"}) {
                const QString linha = txt(itens, obs).trimmed();
                if (!linha.isEmpty()) {
                    s.texto += linha + separador;
                    algumaObs = true;
                }
            }
            if (!algumaObs)
                s.texto += txt(itens, "PR_DESCRICAO") + separador;
        }
        return s;
    }

    // Always 4 + 8 + 8 + 8 positions. The CCM loses its dots and hyphens first, so 1.234.567-8
    // fits as 12345678. It comes from the first invoice row, so with no invoices in the range it
    // is empty, as are both dates.
    void cabecalhoFixo(const QString& ccm, const QVariant& primeira, const QVariant& ultima)
    {
        LinhaFixa l(r_.avisos, QString());
        l.fixo(QStringLiteral("1001"));
        QString c = ccm;
        c.remove(QLatin1Char('.'));
        c.remove(QLatin1Char('-'));
        l.digitos(c, 8, "CCM da empresa");
        l.texto(data8(primeira), 8, "data inicial");
        l.texto(data8(ultima), 8, "data final");
        escrever(l.str());
    }

    // Each mode asks for more consent: 1 needs only the item's retention, 2 also the customer's
    // flag, 3 the company's as well. An unknown mode gives 2, the same as no retention.
    QChar retencaoFixa(const QSqlQuery& n, bool retido) const
    {
        bool um = false;
        if (p_.modoRetencao == QLatin1String("3"))
            um = sim(n, "EM_DESTACAR_ISS") && sim(n, "CL_DESTACAR_ISS") && retido;
        else if (p_.modoRetencao == QLatin1String("2"))
            um = sim(n, "CL_DESTACAR_ISS") && retido;
        else if (p_.modoRetencao == QLatin1String("1"))
            um = retido;
        return um ? QLatin1Char('1') : QLatin1Char('2');
    }

    void detalheFixo(const QSqlQuery& n, const ServicosNota& s)
    {
        LinhaFixa l(r_.avisos, txt(n, "NF_NUMERO"));
        l.fixo(QStringLiteral("2"));
        // Both texts are five characters long; the blanks after RPS keep the following fields in
        // their columns.
        l.fixo(p_.tipoRps == 1 ? QStringLiteral("RPS  ") : QStringLiteral("RPS-M"));
        l.texto(txt(n, "NF_SERIE"), 5, "série");
        l.numero(n.value(QStringLiteral("NF_NUMERO")).toLongLong(), 12, "número");
        l.texto(data8(n.value(QStringLiteral("NF_DTAEMISSAO"))), 8, "emissão");
        l.fixo(txt(n, "NF_STATUS") == QLatin1String("2") ? QStringLiteral("C") : QStringLiteral("T"));
        l.numero(centavos(s.valor), 15, "valor dos serviços");
        l.fixo(Zeros(15));
        // Added before the code is checked, so an invoice whose line ends early still counts in
        // the trailer's total.
        totalServicos_ += s.valor;
        // Without a code the line is closed at this point and the error flag set, but the run goes
        // on with the next invoice, so one pass logs every such case.
        if (s.codigo.trimmed().isEmpty()) {
            escrever(l.str());
            r_.log << QStringLiteral("Código de Serviço não encontrado;");
            r_.erro = true;
            return;
        }
        l.numero(inteiroEstrito(s.codigo), 5, "código de serviço");
        // The rate is written in hundredths without a separator: 2.5 becomes 0250.
        l.numero((s.aliquota * 100).rounded(0).toString(0).toLongLong(), 4, "alíquota");
        l.fixo(QString(retencaoFixa(n, s.retido)));
        // A non-null CPF wins over the CNPJ. With neither, kind 3 is followed by 14 blanks, so the
        // fields after it stay in place.
        if (!nulo(n, "CL_CPF")) {
            l.fixo(QStringLiteral("1"));
            l.fixo(CompletarTexto(txt(n, "CL_CPF"), QStringLiteral("0"), QStringLiteral("E"), 14));
        } else if (!nulo(n, "CL_CNPJ")) {
            l.fixo(QStringLiteral("2"));
            l.digitos(txt(n, "CL_CNPJ"), 14, "CNPJ do tomador");
        } else {
            l.fixo(QStringLiteral("3"));
            l.fixo(Space(14));
        }
        const QString cidade = maiusculasAZ(txt(n, "CL_CIDADE"));
        // Only customers in this city carry their CCM; the others get eight zeros. A CCM that is
        // not a number after removing dots and hyphens also ends up as zeros instead of stopping
        // the export.
        if (cidade == QStringLiteral("SAO PAULO") || cidade == QStringLiteral("SÃO PAULO")) {
            QString ccm = txt(n, "CL_CCM");
            ccm.remove(QLatin1Char('-'));
            ccm.remove(QLatin1Char('.'));
            l.numero(inteiroOuZero(ccm), 8, "CCM do tomador");
        } else {
            l.fixo(Zeros(8));
        }
        l.numero(inteiroOuZero(inscricaoSemLetras(txt(n, "CL_INSC"))), 12, "inscrição estadual");
        l.texto(txt(n, "CL_RAZAO"), 75, "razão social");
        // The first three characters are taken as the street type and the rest is trimmed: RUA DAS
        // FLORES splits into RUA and DAS FLORES, AV BRASIL into AV with a blank and BRASIL.
        const QString endereco = txt(n, "CL_ENDERECO");
        l.texto(endereco.left(3), 3, "tipo do logradouro");
        l.texto(endereco.mid(3).trimmed(), 50, "logradouro");
        l.texto(txt(n, "CL_NUMERO"), 10, "número do endereço");
        l.texto(txt(n, "CL_COMPLEMENTO"), 30, "complemento");
        l.texto(txt(n, "CL_BAIRRO"), 30, "bairro");
        l.texto(txt(n, "CL_CIDADE"), 50, "cidade");
        l.texto(txt(n, "CL_EST"), 2, "estado");
        const QString cep = txt(n, "CL_CEP").trimmed();
        l.numero(cep.isEmpty() ? 0 : inteiroEstrito(cep), 8, "CEP");
        l.texto(txt(n, "CL_EMAIL_NEW"), 75, "e-mail");
        // Free length and no padding, which works only because nothing follows it on the line.
        l.fixo(s.texto);
        escrever(l.str());
    }

    void cabecalhoDelimitado(const QSqlQuery* e, const QVariant& primeira, const QVariant& ultima)
    {
        QString cnpj = e ? txt(*e, "EM_CNPJ").trimmed() : QString();
        // A CNPJ stored with 15 characters loses its first one to come down to 14. When it is
        // blank, the digits of the CEI take its place.
        if (cnpj.size() == 15)
            cnpj = cnpj.mid(1);
        else if (cnpj.isEmpty() && e)
            cnpj = SomenteNumeros(txt(*e, "EM_CEI").trimmed());
        const int tipo = e ? e->value(QStringLiteral("EM_TIPOTRIB")).toInt() : 0;
        const QString tipoTexto = e ? txt(*e, "EM_TIPOTRIB") : QString();
        QString adesao, aliquota;
        // Only type 4 fills the date and the rate; otherwise both fields stay empty but keep their
        // position. The type is 0 when there is no company row, so e is never null inside this
        // block.
        if (tipo == 4) {
            adesao = dataBr(e->value(QStringLiteral("EM_DTADESAOSN")));
            aliquota = virgula(Decimal::fromDouble(e->value(QStringLiteral("EM_ALQISSSN")).toDouble()));
        }
        // All six values go into one arg call, so a percent sign inside one of them is not taken
        // for a placeholder.
        escrever(QStringLiteral("10|%1|%2|%3|%4|%5|%6|1.00|")
                     .arg(cnpj, dataBr(primeira), dataBr(ultima), tipoTexto, adesao, aliquota));
    }

    // Fields are told apart by position alone, so each branch must append the same number of them
    // and an unused one is added as an empty text.
    void detalheDelimitado(const QSqlQuery& n, const ServicosNota& s)
    {
        QStringList f;
        f << QStringLiteral("20") << QStringLiteral("RPS") << txt(n, "NF_NUMERO") << PadR(txt(n, "NF_SERIE"), 3)
          << dataBr(n.value(QStringLiteral("NF_DTAEMISSAO")));
        // In this layout only mode 3 can give SIM; the other modes give NAO whatever the flags
        // say.
        const bool retido = p_.modoRetencao == QLatin1String("3") && sim(n, "EM_DESTACAR_ISS") &&
                            sim(n, "CL_DESTACAR_ISS") && s.retido;
        f << (retido ? QStringLiteral("SIM") : QStringLiteral("NAO"));
        const QString codigo = s.codigo.trimmed();
        // Codes of five or more characters go out unchanged, shorter ones are filled with zeros
        // (123 becomes 00123), and a blank one stays empty without being converted.
        f << (codigo.size() >= 5 ? codigo : codigo.isEmpty() ? QString() : StrZero(inteiroEstrito(codigo), 5));
        f << s.texto.trimmed() << virgula(s.valor) << virgula(Decimal());
        QString nota;
        const std::pair<const char*, const char*> retencoes[] = {
            {"IRRF R$", "NF_VLRIRRF"}, {"CSLL R$", "NF_VLRCONTSOCIAL"}, {"INSS R$", "NF_VLRINSS"}};
        // Only amounts above zero are mentioned. With IRRF 10 and INSS 5.5 the text has IRRF
        // R$10,00 and INSS R$5,50, each followed by two backslashes, and no CSLL.
        for (const auto& [rotulo, campo] : retencoes) {
            const Decimal v = dec(n.value(QLatin1String(campo)));
            if (v > Decimal())
                nota += QLatin1String(rotulo) + virgula(v) + QStringLiteral("\\\\");
        }
        f << nota.trimmed() << virgula(s.valor) << virgula(s.aliquota) << virgula(s.iss) << virgula(s.issRetido);
        totalServicos_ += s.valor;
        totalIss_ += s.iss;
        totalIssRetido_ += s.issRetido;
        // Every item was skipped for lack of a code: the line ends before the customer's fields
        // and the run is marked as failed, while later invoices are still written.
        if (s.itensTomados == 0) {
            escrever(f.join(QLatin1Char('|')) + QLatin1Char('|'));
            r_.log << QStringLiteral("Código de Serviço não encontrado;");
            r_.erro = true;
            return;
        }
        if (!nulo(n, "CL_CPF"))
            f << CompletarTexto(txt(n, "CL_CPF"), QStringLiteral("0"), QStringLiteral("E"), 14);
        else if (!nulo(n, "CL_CNPJ"))
            f << txt(n, "CL_CNPJ");
        else
            f << Zeros(14);
        const bool exterior = txt(n, "CL_EST").trimmed() == QLatin1String("EX");
        f << txt(n, "CL_RAZAO").trimmed() << QString() << txt(n, "CL_ENDERECO").trimmed()
          << txt(n, "CL_NUMERO").trimmed() << txt(n, "CL_COMPLEMENTO").trimmed() << txt(n, "CL_BAIRRO").trimmed();
        // Abroad the city and postal code of the customer are ignored, so a foreign postal code
        // never reaches the number conversion.
        if (exterior) {
            f << QStringLiteral("EXTERIOR") << QStringLiteral("EX") << Zeros(8);
        } else {
            const QString cep = txt(n, "CL_CEP").trimmed();
            f << txt(n, "CL_CIDADE").trimmed() << txt(n, "CL_EST").trimmed()
              << StrZero(cep.isEmpty() ? 0 : inteiroEstrito(cep), 8);
        }
        f << txt(n, "CL_TEL1").trimmed().left(10) << txt(n, "CL_CCM").trimmed();
        // Eight empty fields hold their places so that the e-mails land in their own positions.
        for (int i = 0; i < 8; ++i)
            f << QString();
        f << txt(n, "CL_EMAIL_NEW").trimmed() << txt(n, "CL_EMAIL").trimmed() << QString();
        escrever(f.join(QLatin1Char('|')) + QLatin1Char('|'));
    }

    // The one way out for each line: it is encoded as Windows-1252 and passed to the callback. It
    // needs linha_ to be set, so it works only during gerar.
    void escrever(const QString& linha) { (*linha_)(win1252::encode(linha)); }


    const ParametrosRps& p_;
    ResultadoRps& r_;
    const std::function<void(const QByteArray&)>* linha_ = nullptr;
    bool delimitado_ = false;
    Decimal totalServicos_;
    Decimal totalIss_;
    Decimal totalIssRetido_;
};

}  // namespace

// Drops control characters and those Windows forbids in file names, putting nothing in their
// place: A/B: C becomes AB C. A name made only of such characters comes back empty.
QString ArquivoRps::nomeParaArquivo(const QString& nome)
{
    QString r;
    for (const QChar c : nome)
        if (c.unicode() >= 32 && !QStringLiteral("\\/:*?\"<>|").contains(c))
            r += c;
    return r;
}

// A query that fails throws with the database's message, while a company that is not found returns
// the result as constructed.
MunicipioRps ArquivoRps::municipio(const QString& codigoEmpresa, const QString& conexao)
{
    MunicipioRps m;
    QSqlQuery empresa(db::connection(conexao));
    empresa.prepare(QStringLiteral("select EM_CIDADE, MU_CODIGOMUNICIPIO from EMPRESAS where CECODEMP = ?"));
    empresa.addBindValue(codigoEmpresa);
    if (!empresa.exec())
        throw std::runtime_error(empresa.lastError().text().toStdString());
    if (db::nextRow(empresa)) {
        m.cidade = empresa.value(0).toString();
        m.codigoMunicipio = empresa.value(1).toInt();
    }
    return m;
}

// For a municipality with neither layout it returns early: the city and code are filled in for the
// caller, but no file is written.
ResultadoRps ArquivoRps::gerar(const ParametrosRps& p)
{
    ResultadoRps r;
    const MunicipioRps m = municipio(p.empresa, p.conexao);
    r.cidade = m.cidade;
    r.codigoMunicipio = m.codigoMunicipio;
    if (r.codigoMunicipio == kMunicipioLarguraFixa)
        r.layout = ResultadoRps::Layout::LarguraFixa;
    else if (r.codigoMunicipio == kMunicipioDelimitado)
        r.layout = ResultadoRps::Layout::Delimitado;
    else
        return r;
    Gerador(p, r).gerar(r.layout == ResultadoRps::Layout::Delimitado);
    return r;
}

}  // namespace kv::nfe
