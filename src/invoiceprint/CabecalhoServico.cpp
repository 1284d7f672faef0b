#include "invoiceprint/CabecalhoServico.h"

#include "common/Formatting.h"
#include "common/TextPrinter.h"
#include "invoiceprint/DataEmissaoNota.h"
#include "invoiceprint/DuplicatasNota.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "invoicing/CabecalhoLeitura.h"
#include "platform/TextPrintStream.h"
#include "ui/NumberMask.h"

#include <QLocale>

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::maiusculasAZ;
using linha::trecho;

class CabecalhoSrv {
public:
    explicit CabecalhoSrv(EstadoImpressao& e)
        : e_(e), r_(e.r), layout_(e.config.layoutServico),
          registro_(e.nota.value(QStringLiteral("NF_REGISTRO")).toInt())
    {
    }

    void imprimir()
    {
        operacao();
        r_.CondicaoServico = e_.nota.value(QStringLiteral("NF_CONDICAO")).toString();
        cliente();
        if (!conhecido())
            return;
        // Layouts that write the date out read it before their first line.
        switch (layout_) {
        case 3: case 5: case 9: case 10: case 11: case 13: case 15: case 17: case 18:
            data_ = dataEmissaoDaNota(r_);
            break;
        default:
            break;
        }
        const QDate condicao = QDate::fromString(r_.CondicaoServico.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (condicao.isValid())
            r_.CondicaoServico = condicao.toString(QStringLiteral("dd/MM/yy"));
        int w = 0;
        switch (layout_) {
        case 1: case 2: case 3: case 6: case 10: case 11: case 12: w = 85; break;
        case 4: case 5: w = 80; break;
        case 16: w = 65; break;
        default: break;
        }
        if (w > 0)
            std::tie(ext1_, ext2_) = ExtensoEmPecas(r_.ValorExtenso, w);
        end_ = r_.Endereco + QLatin1Char(',') + r_.EnderecoNumero + QLatin1Char(' ') + r_.EnderecoComplemento;
        endEsp_ = r_.Endereco + QStringLiteral(", ") + r_.EnderecoNumero + QLatin1Char(' ') + r_.EnderecoComplemento;
        switch (layout_) {
        case 1: layout1(); break;
        case 2: layout2(); break;
        case 3: layout3(); break;
        case 4: layout4(); break;
        case 5: layout5(); break;
        case 6: layout6(); break;
        case 7: layout7(); break;
        case 8: layout8(); break;
        case 9: layout9(); break;
        case 10: layout10(); break;
        case 11: layout11(); break;
        case 12: layout12ou19(false); break;
        case 13: layout13(); break;
        case 15: layout15(); break;
        case 16: layout16(); break;
        case 17: case 18: layout17(); break;
        case 19: layout12ou19(true); break;
        default: break;
        }
    }

private:
    bool conhecido() const { return (layout_ >= 1 && layout_ <= 13) || (layout_ >= 15 && layout_ <= 19); }

    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    void pular(int n) { PularLinhas(*e_.saida, n); }
    void palavras(int n)
    {
        l(bl(n) + kCond + ext1_ + kNorm);
        l(bl(n) + kCond + ext2_ + kNorm);
    }
    QString extenso() const
    {
        return trecho(r_.DataEmissao, 1, 2) + QStringLiteral(" de ") +
               NomeDoMes(trecho(r_.DataEmissao, 4, 5).trimmed().toInt()) + QStringLiteral(" de ") +
               trecho(r_.DataEmissao, 7, 10);
    }
    QString mesLongo() const { return QLocale(QLocale::Portuguese, QLocale::Brazil).monthName(data_.month()); }
    QString cep() const { return trecho(r_.Cep, 1, 9); }
    static const QString& servicos()
    {
        static const QString s = QStringLiteral("SERVICOS PRESTADOS");
        return s;
    }

    // Step 1: the description of the invoice's outgoing operation.
    void operacao()
    {
        const QVariantMap op = invoicing::primeiraLinha(
            QStringLiteral("select OD_DESCRICAO from OPSAIDA where OD_REGISTRO = :od"),
            {{QStringLiteral("od"), e_.nota.value(QStringLiteral("OD_REGISTRO"))}});
        if (!op.isEmpty())
            r_.DescricaoOperacao = op.value(QStringLiteral("OD_DESCRICAO")).toString();
    }
    // Step 3: whether the client has its IRRF discounted.
    void cliente()
    {
        const QVariantMap cl = invoicing::primeiraLinha(
            QStringLiteral("select CL_DESCONTAR_IRRF from CLIENTES where CECODEMP = :emp and CFCODIGO = :cf"),
            {{QStringLiteral("emp"), e_.nota.value(QStringLiteral("CECODEMP"))},
             {QStringLiteral("cf"), e_.nota.value(QStringLiteral("CFCODIGO"))}});
        r_.DescontarIrrf = cl.isEmpty() ? QString() : cl.value(QStringLiteral("CL_DESCONTAR_IRRF")).toString();
    }

    void layout1()
    {
        l(kNorm);
        pular(3);
        l(bl(60) + kNorm + servicos() + kNorm);
        l(bl(60) + kCond + esq(r_.DescricaoOperacao, 15) + kNorm);
        l(bl(60) + kNorm + esq(r_.DataEmissao, 19) + kNorm);
        pular(3);
        l(bl(18) + r_.NumeroNota + bl(3) + dir(r_.ValorTotalNota, 16) + bl(4) + r_.NumeroNota + bl(6) +
          r_.CondicaoServico);
        pular(4);
        l(bl(27) + esq(r_.Destinatario, 40));
        l(bl(27) + kCond + esq(trecho(endEsp_, 1, 65), 66) + bl(7) + esq(cep(), 9) + kNorm);
        l(bl(27) + esq(r_.Cidade, 40) + bl(5) + r_.Uf);
        l(bl(27) + kCond + esq(r_.CobrancaEndereco, 40) + bl(1) + QStringLiteral(", ") +
          esq(r_.CobrancaNumero, 6) + bl(1) + esq(r_.CobrancaCep, 9) + bl(2) + esq(r_.CobrancaCidade, 25) +
          bl(1) + esq(r_.CobrancaUf, 2) + kNorm);
        l(bl(27) + esq(r_.CnpjCpf, 20) + bl(20) + kCond + r_.InscricaoEstadual + kNorm);
        pular(2);
        palavras(27);
        pular(7);
    }

    void layout2()
    {
        l(kNorm);
        pular(7);
        l(bl(55) + kNorm + esq(servicos(), 19) + kNorm);
        pular(1);
        l(bl(55) + kCond + esq(r_.DescricaoOperacao, 15) + kNorm);
        pular(1);
        l(bl(55) + kNorm + esq(r_.DataEmissao, 19) + kNorm);
        pular(5);
        l(bl(15) + dir(r_.NumeroNota, 6) + bl(2) + dir(r_.ValorTotalNota, 16) + bl(5) + r_.NumeroNota + bl(6) +
          r_.CondicaoServico);
        pular(4);
        l(bl(21) + kNorm + esq(r_.Destinatario, 40) + kNorm);
        l(bl(21) + kCond + esq(trecho(end_, 1, 65), 66) + bl(7) + esq(cep(), 9) + kNorm);
        l(bl(21) + kNorm + esq(r_.Cidade, 40) + bl(5) + r_.Uf + kNorm);
        l(bl(21) + kCond + esq(r_.CobrancaCidade, 25) + kNorm);
        l(bl(21) + kNorm + esq(r_.CnpjCpf, 20) + bl(13) + kCond + r_.InscricaoEstadual + kNorm);
        pular(2);
        palavras(21);
        pular(5);
    }

    void layout3()
    {
        l(kNorm);
        pular(5);
        l(bl(52) + kNorm + servicos() + kNorm);
        pular(1);
        l(bl(52) + kNorm + esq(extenso(), 25) + kNorm);
        pular(3);
        l(bl(8) + r_.NumeroNota + bl(2) + dir(r_.TotalDuplicatas, 16) + bl(4) + r_.NumeroNota + bl(3) +
          r_.CondicaoServico);
        pular(3);
        l(bl(17) + esq(r_.Destinatario, 40));
        l(bl(17) + kCond + esq(trecho(endEsp_, 1, 65), 66) + bl(7) + esq(cep(), 9) + kNorm);
        l(bl(17) + esq(r_.Cidade, 40) + bl(5) + r_.Uf);
        pular(1);
        l(bl(17) + esq(r_.CnpjCpf, 20) + bl(20) + kCond + r_.InscricaoEstadual + kNorm);
        pular(1);
        palavras(17);
        pular(5);
    }

    QString cobrancaCurta() const
    {
        return esq(r_.CobrancaEndereco + QLatin1Char(',') + r_.CobrancaNumero + QStringLiteral(" - ") +
                       r_.CobrancaCidade,
                   25);
    }

    void layout4()
    {
        l(kNorm);
        pular(7);
        l(bl(52) + kNorm + esq(servicos(), 19) + kNorm);
        l(bl(52) + kCond + esq(r_.DescricaoOperacao, 15) + kNorm);
        l(bl(49) + kNorm + esq(r_.DataEmissao, 19) + kNorm);
        pular(3);
        l(bl(22) + r_.NumeroNota + bl(1) + dir(r_.TotalDuplicatas, 14) + bl(3) + r_.NumeroNota + bl(4) +
          r_.CondicaoServico);
        pular(4);
        l(bl(32) + kNorm + esq(r_.Destinatario, 40) + kNorm);
        l(bl(32) + kCond + esq(trecho(end_, 1, 65), 66) + kNorm);
        l(bl(32) + kCond + esq(r_.Cidade, 40) + bl(1) + r_.Uf + bl(18) + esq(cep(), 9) + kNorm);
        l(bl(32) + kCond + cobrancaCurta() + kNorm);
        l(bl(32) + kNorm + esq(r_.CnpjCpf, 20) + bl(13) + kCond + r_.InscricaoEstadual + kNorm);
        pular(1);
        palavras(32);
        pular(4);
    }

    void layout5()
    {
        l(kNorm);
        pular(1);
        l(kCond + kNorm);
        l(bl(55) + esq(r_.NaturezaDescricao, 20));
        l(bl(56) + kCond + r_.DescricaoOperacao + kNorm);
        l(bl(55) + kCond + esq(extenso(), 25) + kNorm);
        pular(3);
        l(bl(16) + esq(r_.Destinatario, 46) + dir(QStringLiteral("Controle:") + r_.NumeroNota, 17));
        l(bl(10) + kCond + esq(trecho(r_.Endereco + QStringLiteral("  ") + r_.EnderecoComplemento, 1, 65), 64) +
          bl(7) + esq(QStringLiteral("CEP:") + cep(), 9) + bl(8) + r_.EnderecoNumero + kNorm);
        l(bl(10) + esq(r_.Cidade, 35) + bl(5) + r_.Uf);
        l(bl(12) + kCond + esq(r_.CnpjCpf, 20) + bl(27) + kCond + r_.InscricaoEstadual + kNorm);
        l(bl(12) + kNorm + esq(r_.CondicaoServico, 20));
        pular(3);
        r_.TextoServico1 = ext1_;
        r_.TextoServico2 = ext2_;
    }

    void layout6()
    {
        l(kNorm);
        pular(7);
        l(kCond + kNorm);
        l(bl(57) + kNorm + esq(QStringLiteral("211-9"), 19) + kNorm);
        l(bl(57) + kCond + esq(r_.DescricaoOperacao, 15) + kNorm);
        l(bl(54) + kNorm + esq(r_.DataEmissao, 19) + kNorm);
        pular(3);
        l(bl(14) + r_.NumeroNota + bl(1) + dir(r_.TotalDuplicatas, 14) + bl(7) + r_.NumeroNota + bl(6) +
          r_.CondicaoServico);
        pular(4);
        l(bl(26) + kNorm + esq(r_.Destinatario, 40) + kNorm);
        l(bl(26) + kCond + esq(trecho(end_, 1, 65), 66) + kNorm);
        l(bl(26) + kCond + esq(r_.Cep, 26) + bl(1) + esq(trecho(r_.Cidade, 1, 30), 30) + bl(7) + r_.Uf + kNorm);
        pular(1);
        l(bl(26) + kCond + cobrancaCurta() + kNorm);
        pular(1);
        l(bl(26) + kNorm + esq(r_.CnpjCpf, 20) + bl(4) + kCond + bl(6) + r_.InscricaoEstadual + kNorm);
        pular(1);
        palavras(26);
        pular(8);
    }

    void layout7()
    {
        l(kNorm);
        pular(7);
        l(kCond + kNorm);
        l(bl(59) + kNorm + esq(r_.NaturezaDescricao, 19) + kNorm);
        pular(1);
        l(bl(62) + kCond + esq(r_.DescricaoOperacao, 15) + kNorm);
        l(bl(60) + kNorm + esq(r_.DataEmissao, 19) + kNorm);
        pular(4);
        l(bl(8) + kNorm + esq(r_.Destinatario, 40) + kNorm);
        pular(1);
        l(bl(11) + kCond + esq(trecho(end_, 1, 65), 66) + bl(31) + esq(cep(), 9) + kNorm);
        pular(1);
        l(bl(11) + kNorm + esq(r_.Cidade, 40) + bl(12) + r_.Uf + kNorm);
        pular(1);
        l(bl(14) + kNorm + esq(r_.CnpjCpf, 20) + bl(20) + kCond + r_.InscricaoEstadual + kNorm);
        pular(1);
        l(kNorm + bl(62) + r_.CondicaoServico);
        pular(4);
    }

    // Layout 8's duplicatas from where the invoice's titles stand: the
    // first sheet takes them all, a later one finds them read.
    void duplicatas8()
    {
        if (!r_.LinhaDuplicata[0].isEmpty() || !r_.LinhaDuplicata[1].isEmpty())
            return;
        const QList<Duplicata> d = duplicatasDaNota(e_);
        for (int i = 0; i < d.size(); ++i) {
            const QString v = dir(ui::formatNumber(d[i].valor, QStringLiteral("###,###,###,##0.00")), 12);
            const QString venc = dataCurta(d[i].vencimento);
            if (i < 3)
                r_.LinhaDuplicata[0] += kCond + bl(1) + dir(d[i].numero, 8) + bl(6) + venc + bl(6) + v + bl(10) +
                                        kNorm;
            else
                r_.LinhaDuplicata[1] += kCond + bl(14) + dir(d[i].numero, 8) + bl(3) + venc + bl(3) + v + bl(2) +
                                        kNorm;
        }
    }

    void layout8()
    {
        l(kNorm);
        pular(5);
        l(QString(QChar(27)) + QLatin1Char('E'));
        l(bl(3) + kNorm + esq(servicos(), 30) + r_.NaturezaCodigo + kNorm);
        pular(2);
        l(bl(3) + kNorm + esq(maiusculasAZ(r_.Destinatario), 40) + bl(19) + r_.CnpjCpf + bl(4) + kCond +
          esq(r_.DataEmissao, 19) + kNorm);
        pular(1);
        l(bl(3) + kCond + esq(trecho(end_, 1, 65), 66) + bl(13) + r_.Bairro + bl(30) + esq(cep(), 9) + bl(8) +
          r_.DataSaida + kNorm);
        pular(1);
        l(bl(3) + kCond + esq(r_.Cidade, 35) + bl(33) + esq(r_.Telefone, 20) + bl(6) + r_.Uf + bl(5) +
          esq(r_.InscricaoEstadual, 20) + bl(18) + trecho(r_.HoraSaida, 1, 2) + QLatin1Char(':') +
          trecho(r_.HoraSaida, 3, 4) + kNorm);
        pular(2);
        duplicatas8();
        l(r_.LinhaDuplicata[0]);
        pular(2);
        pular(1);
    }

    void layout9()
    {
        l(kNorm);
        pular(8);
        l(bl(52) + kNorm + servicos() + kNorm);
        l(bl(56) + kNorm + esq(r_.DescricaoOperacao, 15) + kNorm);
        l(bl(52) + kNorm + data_.toString(QStringLiteral(" dd   MM    yyyy")) + kNorm);
        pular(2);
        l(bl(12) + esq(r_.Destinatario, 40));
        l(bl(8) + kCond + esq(trecho(endEsp_, 1, 65), 66) + bl(26) + esq(cep(), 9) + kNorm);
        l(bl(8) + esq(r_.Cidade, 40) + bl(2) + r_.Uf);
        pular(1);
        l(bl(12) + esq(r_.CnpjCpf, 20) + bl(15) + kCond + r_.InscricaoEstadual + kNorm);
        l(bl(40) + r_.CondicaoServico);
        pular(2);
    }

    void layout10()
    {
        l(kNorm);
        pular(6);
        l(bl(56) + kNorm + servicos() + kNorm);
        pular(2);
        l(bl(54) + kNorm + data_.toString(QStringLiteral(" dd   ")) + mesLongo() + bl(8) +
          data_.toString(QStringLiteral("yyyy")) + kNorm);
        pular(3);
        l(bl(14) + r_.NumeroNota + bl(1) + dir(r_.TotalDuplicatas, 14) + bl(7) + r_.NumeroNota + bl(4) +
          r_.CondicaoServico);
        pular(3);
        l(bl(24) + kCond + esq(r_.Destinatario, 40) + kNorm);
        pular(1);
        l(bl(24) + kCond + esq(trecho(endEsp_, 1, 65), 66) + bl(16) + esq(cep(), 9) + kNorm);
        l(bl(24) + kCond + esq(r_.Cidade, 40) + bl(22) + r_.Uf + kNorm);
        pular(2);
        l(bl(24) + kCond + esq(r_.CnpjCpf, 20) + kNorm + bl(23) + kCond + r_.InscricaoEstadual + kNorm);
        palavras(24);
        pular(5);
    }

    void layout11()
    {
        l(kNorm);
        pular(5);
        l(kCond + kNorm);
        pular(2);
        l(bl(57) + kNorm + data_.toString(QStringLiteral("dd")) + bl(2) + esq(maiusculasAZ(mesLongo()), 14) +
          data_.toString(QStringLiteral("yyyy")) + kNorm);
        pular(2);
        l(bl(14) + r_.NumeroNota + bl(1) + dir(r_.TotalDuplicatas, 14) + bl(7) + r_.NumeroNota + bl(6) +
          r_.CondicaoServico);
        pular(4);
        l(bl(22) + kNorm + esq(r_.Destinatario, 40) + kNorm);
        l(bl(24) + kCond + esq(trecho(end_, 1, 65), 66) + bl(7) + kNorm + esq(cep(), 9) + kNorm);
        l(bl(24) + kNorm + esq(r_.Cidade, 33) + bl(4) + r_.Uf + kNorm);
        l(bl(24) + kNorm + esq(r_.CnpjCpf, 20) + bl(15) + kNorm + r_.InscricaoEstadual + kNorm);
        pular(1);
        l(bl(22) + kNorm + esq(r_.Destinatario, 40) + kNorm);
        l(bl(24) + kCond +
          esq(trecho(r_.CobrancaEndereco + QLatin1Char(',') + r_.CobrancaNumero + QLatin1Char(' ') +
                         r_.CobrancaComplemento,
                     1, 65),
              66) +
          bl(7) + kNorm + esq(trecho(r_.CobrancaCep, 1, 9), 9) + kNorm);
        l(bl(24) + kNorm + esq(r_.CobrancaCidade, 33) + bl(4) + r_.CobrancaUf + kNorm);
        l(bl(24) + kNorm + esq(r_.CnpjCpf, 20) + bl(15) + kNorm + r_.InscricaoEstadual + kNorm);
        pular(2);
        palavras(24);
        pular(5);
    }

    // The four-line block of layouts 12 and 19: the invoice's summary, or
    // its first four duplicatas.
    void blocoDuplicatas(bool pedido)
    {
        const QString segundo = pedido ? r_.NumeroPedido : QString();
        const QList<Duplicata> d = duplicatasDaNota(e_);
        if (d.isEmpty()) {
            l(bl(4) + dir(r_.NumeroNota, 6) + bl(12) + dir(pedido ? segundo : r_.NumeroNota, 6) + bl(15) +
              r_.CondicaoServico + bl(9) + dir(r_.ValorTotalNota, 16));
            pular(3);
            return;
        }
        for (int i = 0; i < 4; ++i) {
            if (i >= d.size()) {
                l(QString());
                continue;
            }
            const QString v = dir(ui::formatNumber(d[i].valor, QStringLiteral("##0.00")), 16);
            l(bl(4) + dir(pedido ? r_.NumeroNota : d[i].numero, 6) + bl(12) + dir(pedido ? segundo : d[i].numero, 6) +
              bl(15) + dataCurta(d[i].vencimento) + bl(2) + v);
        }
    }

    void layout12ou19(bool l19)
    {
        pular(1);
        l(kNorm + bl(68) + r_.NumeroNota);
        if (l19) {
            pular(7);
        } else {
            pular(6);
            l(bl(42) + kNorm + esq(servicos(), 19) + kNorm);
            pular(1);
        }
        l(bl(48) + kNorm + esq(r_.DataEmissao, 19) + kNorm);
        pular(3);
        blocoDuplicatas(l19);
        pular(1);
        l(bl(14) + kNorm + esq(r_.Destinatario, 40) + kNorm);
        pular(1);
        l(bl(14) + kCond + esq(trecho(end_, 1, 65), 66) + bl(23) + esq(cep(), 9) + kNorm);
        l(bl(14) + kNorm + esq(r_.Cidade, 40) + bl(14) + r_.Uf + kNorm);
        l(bl(14) + kCond + esq(r_.CobrancaCidade, 25) + kNorm);
        l(bl(14) + kNorm + esq(r_.CnpjCpf, 20) + bl(9) + kCond + r_.InscricaoEstadual + bl(17) + kNorm);
        pular(1);
        if (l19) {
            pular(3);
            return;
        }
        palavras(14);
        pular(6);
    }

    QString enderecoLongo() const
    {
        return esq(trecho(r_.Endereco + QStringLiteral(", ") + r_.EnderecoNumero + QStringLiteral("  ") +
                              r_.EnderecoComplemento,
                          1, 83),
                   82);
    }

    void layout13()
    {
        l(kNorm);
        pular(2);
        l(kCond + kNorm);
        pular(3);
        l(bl(59) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 30), 30) + kNorm);
        l(bl(60) + kCond + r_.DescricaoOperacao + kNorm);
        l(bl(55) + kCond + esq(extenso(), 25) + kNorm);
        pular(1);
        l(bl(9) + esq(r_.Destinatario, 48) + dir(QStringLiteral("Controle:") + r_.NumeroNota, 17));
        l(bl(11) + kCond + enderecoLongo() + bl(7) + esq(QStringLiteral("CEP:") + cep(), 9) + kNorm);
        l(bl(11) + esq(r_.Cidade, 32) + r_.Uf);
        l(bl(17) + kCond + esq(r_.CnpjCpf, 20) + bl(41) + kCond + r_.InscricaoEstadual + kNorm);
        l(bl(12) + kNorm + esq(r_.CondicaoServico, 20));
        pular(3);
    }

    void layout15()
    {
        l(kNorm);
        pular(2);
        l(kCond + kNorm);
        pular(2);
        l(bl(54) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 40), 40) + kNorm);
        l(bl(54) + kCond + r_.DescricaoOperacao + kNorm);
        l(bl(49) + kCond + esq(extenso(), 25));
        pular(1);
        l(bl(16) + kNorm + esq(r_.Destinatario, 48) + kCond);
        l(bl(16) + enderecoLongo());
        l(bl(16) + esq(r_.Bairro, 41) + esq(r_.Cidade, 38) + esq(r_.Cep, 32) + r_.Uf);
        l(bl(16) + kCond + esq(r_.CnpjCpf, 20) + bl(40) + r_.InscricaoEstadual);
        l(bl(16) + kCond + r_.InscricaoMunicipal);
        pular(1);
        l(bl(16) + kNorm + esq(r_.CondicaoServico, 20));
        pular(2);
    }

    void layout16()
    {
        l(kNorm);
        pular(5);
        l(bl(53) + kNorm + esq(servicos(), 19) + kNorm);
        l(bl(53) + kNorm + esq(r_.DescricaoOperacao, 15) + kNorm);
        l(bl(53) + kNorm + esq(r_.DataEmissao, 19) + kNorm);
        pular(3);
        l(bl(4) + dir(r_.NumeroNota, 6) + bl(6) + dir(r_.ValorTotalNota, 16) + bl(5) + r_.NumeroNota + bl(5) +
          r_.CondicaoServico);
        pular(1);
        QString& c1 = r_.Carimbo[2][0];
        QString& c2 = r_.Carimbo[2][1];
        l(bl(8) + esq(r_.AliquotaDesconto, 7) + bl(1) + dir(r_.DescontoNota, 16) + bl(4) + trecho(c1, 1, 40));
        l(bl(14) + c2);
        l(bl(14) + kNorm + esq(r_.Destinatario, 40) + kNorm);
        l(bl(14) + kNorm + esq(trecho(end_, 1, 40), 40) + bl(7) + esq(cep(), 9) + kNorm);
        pular(1);
        l(bl(14) + kNorm + esq(r_.Cidade, 40) + bl(5) + r_.Uf);
        pular(2);
        l(bl(14) + kNorm + esq(r_.CnpjCpf, 35) + bl(13) + r_.InscricaoEstadual);
        pular(1);
        l(bl(14) + r_.Comprador);
        l(bl(14) + kNorm +
          esq(trecho(r_.EntregaEndereco + QLatin1Char(',') + r_.EntregaNumero + QLatin1Char(' ') +
                         r_.EntregaComplemento,
                     1, 40),
              40) +
          bl(7) + esq(trecho(r_.EntregaCep, 1, 9), 9) + kNorm);
        pular(2);
        c1.clear();
        c2.clear();
        l(bl(12) + kNorm + ext1_ + kNorm);
        l(bl(12) + kNorm + ext2_ + kNorm);
        pular(5);
    }

    // Step 6: the nature of the invoice's operation replaces its
    // description (one bound read, its query gone when it returns).
    void naturezaDaOperacao()
    {
        const QVariantMap n = invoicing::primeiraLinha(
            QStringLiteral("select na.NO_DESCRICAO from NOTASAIDA n join OPSAIDA o on o.OD_REGISTRO = n.OD_REGISTRO "
                           "join NATUREZAOPE na on na.NO_REGISTRO = o.NO_REGISTRO where n.NF_REGISTRO = :r"),
            {{QStringLiteral("r"), r_.RegistroNotaTexto}});
        r_.DescricaoOperacao = n.value(QStringLiteral("NO_DESCRICAO")).toString();
    }

    void layout17()
    {
        naturezaDaOperacao();
        l(kNorm);
        pular(2);
        l(bl(65) + kNorm + esq(trecho(r_.NumeroNota, 1, 10), 10));
        pular(3);
        l(bl(37) + kCond + r_.DescricaoOperacao + kNorm);
        l(bl(37) + kCond + esq(extenso(), 25));
        pular(2);
        l(bl(12) + kNorm + esq(r_.Destinatario, 48) + kCond);
        l(bl(12) + esq(trecho(r_.Endereco + QStringLiteral(", ") + r_.EnderecoNumero + QStringLiteral("  ") +
                                  r_.EnderecoComplemento,
                              1, 83),
                       82));
        l(bl(12) + esq(r_.Bairro, 53) + esq(r_.Cidade, 37) + r_.Uf + bl(7) + esq(r_.Cep, 9));
        l(bl(12) + kCond + esq(r_.CnpjCpf, 20) + bl(58) + r_.InscricaoEstadual);
        QString ultima = bl(12) + kCond + esq(r_.InscricaoMunicipal, 50) + kNorm;
        const QList<Duplicata> d = duplicatasDaNota(e_);
        if (!d.isEmpty())
            ultima += dataCurta(d[0].vencimento) + bl(2) +
                      dir(ui::formatNumber(d[0].valor, QStringLiteral("##0.00")), 16) + bl(2) + dir(d[0].numero, 6);
        l(ultima);
        pular(2);
    }

    EstadoImpressao& e_;
    RegistroImpressao& r_;
    const int layout_;
    const int registro_;
    QDate data_;
    QString ext1_, ext2_, end_, endEsp_;
};

}  // namespace

std::pair<QString, QString> ExtensoEmPecas(const QString& extenso, int w)
{
    QString a, b;
    for (int i = 0; i < w; ++i) {
        a += i < extenso.size() ? extenso.at(i) : QChar('*');
        b += w + i < extenso.size() ? extenso.at(w + i) : QChar('*');
    }
    return {a, b};
}

void CabecalhoServico(EstadoImpressao& e)
{
    CabecalhoSrv(e).imprimir();
}

}  // namespace kv::invoiceprint
