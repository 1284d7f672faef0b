#include "purchasing/FolhaCotacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/TelephoneMasks.h"
#include "purchasing/LeituraCompras.h"
#include "ui/NumberMask.h"

#include <QSet>

namespace kv::purchasing {

namespace {

QString colunaCodigoDaFolha()
{
    static const QSet<QString> colunas{QStringLiteral("PR_CODIGO"), QStringLiteral("PR_CHAVE01"),
                                       QStringLiteral("PR_CHAVE02"), QStringLiteral("PR_CHAVE03"),
                                       QStringLiteral("PR_BARRAS")};
    const QString c = configuracaoEmpresa().campoCodigoCompras.trimmed().toUpper();
    return colunas.contains(c) ? c : QStringLiteral("PR_CODIGO");
}

QString cnpjDaFolha(const QString& cnpj)
{
    return cnpj.size() >= 15 ? cnpj.mid(1, 15) : cnpj;
}

}  // namespace

QList<LinhaFolha> MontarFolhasCotacao(int inicial, int final, const QString& empresa, bool analise)
{
    const QSqlDatabase db = conexaoLeitura();
    const QString codigo = colunaCodigoDaFolha();
    QList<LinhaFolha> folha;
    for (const QVariantMap& c : lerLinhas(
             db,
             QStringLiteral("select C.CO_REGISTRO, C.CO_NUMERO, C.CECODEMP, C.CO_DATA, C.CO_OBS, E.EM_RAZAO, "
                            "E.EM_CNPJ, E.EM_FANTASIA, B.CO_DESCRICAO as US_NOME from COTACAO C "
                            "join EMPRESAS E on E.CECODEMP = C.CECODEMP "
                            "left join COMPRADORES B on B.CO_REGISTRO = C.CO_COMPRADOR "
                            "where C.CO_NUMERO between :N1 and :N2 and C.CECODEMP = :E order by C.CO_NUMERO"),
             {{"N1", inicial}, {"N2", final}, {"E", empresa}})) {
        LinhaFolha cabecalho;
        cabecalho.CO_NUMERO = inteiro(c.value("CO_NUMERO"));
        cabecalho.CO_DATA = c.value("CO_DATA").toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        cabecalho.US_NOME = texto(c.value("US_NOME"));
        cabecalho.EMPRESA = texto(c.value("EM_FANTASIA"));
        cabecalho.obs = c.value("CO_OBS").toString();
        cabecalho.Cabecalho = texto(c.value("CECODEMP")) + QStringLiteral(" - ") + texto(c.value("EM_RAZAO"));
        cabecalho.Cnpj = cnpjDaFolha(texto(c.value("EM_CNPJ")));
        const int co = inteiro(c.value("CO_REGISTRO"));
        // The columns follow the supplier codes, so a sheet prints the same twice.
        const QList<QVariantMap> participantes = lerLinhas(
            db,
            QStringLiteral("select P.CFCODIGO, F.FO_FANTASIA, P.PC_DTVALIDADE, P.PC_VLRFRETE, G.FO_DESCRICAO, "
                           "K.FC_NOME, K.FC_TEL from PARTCOTACAO P join FORNECEDORES F on F.CFCODIGO = P.CFCODIGO "
                           "left join FORMAPAGTO G on G.FO_REGISTRO = P.FO_REGISTRO "
                           "left join FORCONTATOS K on K.CFCODIGO = P.CFCODIGO and K.FC_REGISTRO = P.FC_REGISTRO "
                           "where P.CO_REGISTRO = :C order by P.CFCODIGO"),
            {{"C", co}});
        std::array<ColunaFolha, kColunasFolhaCotacao> termos;
        const int colunas = std::min(int(participantes.size()), kColunasFolhaCotacao);
        for (int k = 0; k < colunas; ++k) {
            const QVariantMap& p = participantes[k];
            ColunaFolha& t = termos[size_t(k)];
            t.CFCODIGO = inteiro(p.value("CFCODIGO"));
            t.FO_DESCRICAO = texto(p.value("FO_DESCRICAO"));
            if (analise) {
                t.FO_FANTASIA = texto(p.value("FO_FANTASIA"));
                t.PC_DTVALIDADE = p.value("PC_DTVALIDADE").toDateTime();
                t.PC_VLRFRETE = decimal(p.value("PC_VLRFRETE"));
                t.FC_NOME = texto(p.value("FC_NOME"));
                t.FC_TEL = FormatarTelefoneMascara(texto(p.value("FC_TEL")), false);
            }
        }
        const qsizetype inicio = folha.size();
        int contador = 0;
        const auto novaLinha = [&]() -> LinhaFolha& {
            LinhaFolha l = cabecalho;
            l.IT_ITEM = ++contador;
            folha << l;
            return folha.last();
        };
        for (int k = 0; k < colunas; ++k) {
            const QList<QVariantMap> itens = lerLinhas(
                db,
                QStringLiteral("select I.PR_REGISTRO, P.PR_DESCRICAO, P.PR_UNDVENDA, P.%1 as CODPRODUTO, I.IT_QTDE, "
                               "I.IT_VLRUNIT, I.IT_VLRDESC, I.IT_ALIQ, I.IT_TOTALITEM, R.RQ_NUMERO, I.CO_ITEM, "
                               "D.DE_CODIGO from ITENSCOTACAO I join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                               "left join REQUISICAO R on R.RQ_REGISTRO = I.RQ_REGISTRO "
                               "left join REQUISICAO_ITENS RI on RI.RQ_REGISTRO = I.RQ_REGISTRO and "
                               "RI.IT_ITEM = I.IT_ITEM left join DEPARTAMENTOS D on D.DE_REGISTRO = RI.DE_REGISTRO "
                               "where I.CO_REGISTRO = :C and I.CFCODIGO = :F order by I.IT_ITEM, I.CO_ITEM")
                    .arg(codigo),
                {{"C", co}, {"F", termos[size_t(k)].CFCODIGO}});
            for (const QVariantMap& i : itens) {
                const int produto = inteiro(i.value("PR_REGISTRO"));
                const Decimal quantidade = decimal(i.value("IT_QTDE"));
                const QString departamento = StrZero(inteiro(i.value("DE_CODIGO")), 6);
                LinhaFolha* linha = nullptr;
                // One placement for every later column: the first line of
                // each earlier column with the product and quantity, taken
                // when it is of the item's department.
                for (int j = 0; j < k && !linha; ++j)
                    for (qsizetype n = inicio; n < folha.size(); ++n) {
                        LinhaFolha& l = folha[n];
                        if (l.PR_REGISTRO == produto && l.colunas[size_t(j)].CFCODIGO == termos[size_t(j)].CFCODIGO &&
                            l.IT_QTDE == quantidade) {
                            if (l.FROTA == departamento)
                                linha = &l;
                            break;
                        }
                    }
                if (!linha) {
                    linha = &novaLinha();
                    linha->PR_REGISTRO = produto;
                    linha->PR_DESCRICAO = texto(i.value("PR_DESCRICAO"));
                    linha->PR_UNDVENDA = texto(i.value("PR_UNDVENDA"));
                    linha->RQ_NUMERO = inteiro(i.value("RQ_NUMERO"));
                    linha->CO_ITEM = inteiro(i.value("CO_ITEM"));
                    linha->FROTA = departamento;
                    linha->CodProduto = texto(i.value("CODPRODUTO"));
                    linha->IT_QTDE = quantidade;
                    linha->temQuantidade = !i.value("IT_QTDE").isNull();
                }
                ColunaFolha& cel = linha->colunas[size_t(k)];
                cel.CFCODIGO = termos[size_t(k)].CFCODIGO;
                if (analise) {
                    const Decimal unitario = decimal(i.value("IT_VLRUNIT"));
                    cel.IT_VLRUNIT = i.value("IT_VLRUNIT").isNull()
                                         ? QString()
                                         : QStringLiteral("R$ ") + ui::formatNumber(unitario, QStringLiteral("#,##0.00"));
                    cel.IT_VLRDESC = (quantidade * unitario * decimal(i.value("IT_VLRDESC"))).divided(Decimal(100), 2);
                    cel.IT_ALIQ = decimal(i.value("IT_ALIQ"));
                    cel.IT_TOTALITEM = decimal(i.value("IT_TOTALITEM"));
                }
            }
        }
        while (contador < kLinhasFolhaCotacao)
            novaLinha().PR_DESCRICAO = QString(15, u' ') + QStringLiteral("***");
        // Every line carries every column's heading and terms.
        for (qsizetype n = inicio; n < folha.size(); ++n)
            for (int k = 0; k < colunas; ++k) {
                ColunaFolha& cel = folha[n].colunas[size_t(k)];
                const ColunaFolha& t = termos[size_t(k)];
                cel.FO_FANTASIA = t.FO_FANTASIA;
                cel.FO_DESCRICAO = t.FO_DESCRICAO;
                cel.PC_DTVALIDADE = t.PC_DTVALIDADE;
                cel.PC_VLRFRETE = t.PC_VLRFRETE;
                cel.FC_NOME = t.FC_NOME;
                cel.FC_TEL = t.FC_TEL;
            }
    }
    return folha;
}

}  // namespace kv::purchasing
