#include "finance/bankfiles/TitulosVisao.h"

#include "db/DataSet.h"
#include "db/ListaChaves.h"

namespace kv::finance::bankfiles {

QHash<int, TituloVisao> TitulosDaVisao(const QList<int>& chaves)
{
    QHash<int, TituloVisao> titulos;
    for (const QList<int>& parte : db::PartesDaLista(chaves)) {
        db::DataSet q(QStringLiteral(
            "select v.TI_REGISTRO, v.CECODEMP, v.EM_RAZAO, v.CFCODIGO, v.FO_REDUZIDO, v.FO_RAZAO, v.FO_FANTASIA, "
            "v.FO_CNPJ, v.FO_CPF, v.TI_DUPLICATA, v.TI_CHEQUE, v.TI_DTAEMISSAO, v.TI_DTAVENCIMENTO, v.TI_DTABAIXA, "
            "v.TI_VLRTITULO, v.TI_VLRBAIXADO, v.TI_VLRJUROS, v.TI_VLRMULTA, v.TI_VLRDESCONTO, v.TI_PORTADOR, "
            "v.TI_BAIXADO, v.DE_REGISTRO, v.DE_CODIGO, v.DE_DESCRICAO, v.TP_REGISTRO, v.TP_CODIGO, v.TP_DESCRICAO, "
            "v.CT_REGISTRO, v.CT_CONTA, v.CT_AGENCIA, v.BC_CODIGO, f.TI_CODBARRA "
            "from VW_TITULOSFORNECEDORES v join FORTITULOS f on f.TI_REGISTRO = v.TI_REGISTRO "
            "where v.TI_REGISTRO in (") + db::MarcadoresLista(int(parte.size())) + QLatin1Char(')'));
        db::VincularLista(q, parte);
        q.open();
        auto texto = [&q](const char* c) { return q.field(QLatin1String(c)).asString(); };
        auto inteiro = [&q](const char* c) { return int(q.field(QLatin1String(c)).asInteger()); };
        auto data = [&q](const char* c) { return q.field(QLatin1String(c)).asDate(); };
        auto valor = [&q](const char* c) { return q.field(QLatin1String(c)).asDecimal(); };
        for (q.first(); !q.eof(); q.next()) {
            TituloVisao t;
            t.TI_REGISTRO = inteiro("TI_REGISTRO");
            t.CECODEMP = texto("CECODEMP");
            t.EM_RAZAO = texto("EM_RAZAO");
            t.CFCODIGO = inteiro("CFCODIGO");
            t.FO_REDUZIDO = texto("FO_REDUZIDO");
            t.FO_RAZAO = texto("FO_RAZAO");
            t.FO_FANTASIA = texto("FO_FANTASIA");
            t.FO_CNPJ = texto("FO_CNPJ");
            t.FO_CPF = texto("FO_CPF");
            t.TI_DUPLICATA = texto("TI_DUPLICATA");
            t.TI_CHEQUE = texto("TI_CHEQUE");
            t.TI_DTAEMISSAO = data("TI_DTAEMISSAO");
            t.TI_DTAVENCIMENTO = data("TI_DTAVENCIMENTO");
            t.TI_DTABAIXA = data("TI_DTABAIXA");
            t.TI_VLRTITULO = valor("TI_VLRTITULO");
            t.TI_VLRBAIXADO = valor("TI_VLRBAIXADO");
            t.TI_VLRJUROS = valor("TI_VLRJUROS");
            t.TI_VLRMULTA = valor("TI_VLRMULTA");
            t.TI_VLRDESCONTO = valor("TI_VLRDESCONTO");
            t.TI_PORTADOR = texto("TI_PORTADOR");
            t.TI_BAIXADO = texto("TI_BAIXADO");
            t.DE_REGISTRO = inteiro("DE_REGISTRO");
            t.DE_CODIGO = texto("DE_CODIGO");
            t.DE_DESCRICAO = texto("DE_DESCRICAO");
            t.TP_REGISTRO = inteiro("TP_REGISTRO");
            t.TP_CODIGO = texto("TP_CODIGO");
            t.TP_DESCRICAO = texto("TP_DESCRICAO");
            t.CT_REGISTRO = inteiro("CT_REGISTRO");
            t.CT_CONTA = texto("CT_CONTA");
            t.CT_AGENCIA = texto("CT_AGENCIA");
            t.BC_CODIGO = texto("BC_CODIGO");
            t.TI_CODBARRA = texto("TI_CODBARRA").trimmed();
            titulos.insert(t.TI_REGISTRO, t);
        }
    }
    return titulos;
}

}  // namespace kv::finance::bankfiles
