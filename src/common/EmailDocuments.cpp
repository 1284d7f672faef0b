#include "common/EmailDocuments.h"

#include "platform/ConversionError.h"
#include "common/Formatting.h"
#include "common/ImportTextRoutines.h"
#include "db/DataSet.h"

namespace kv {

namespace {

int registroInteiro(const QString& texto)
{
    bool ok = false;
    const int registro = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return registro;
}

// The title with its client and company.
void abrirTitulo(db::DataSet& q, int registro)
{
    q.setSql(QStringLiteral(
        "select c.CL_RAZAO, c.CL_TIPO, c.CL_CNPJ, c.CL_CPF, t.CFCODIGO, t.CECODEMP, t.TI_DUPLICATA, e.EM_RAZAO "
        "from CLITITULOS t join CLIENTES c on (c.CFCODIGO = t.CFCODIGO) "
        "join EMPRESAS e on (e.CECODEMP = t.CECODEMP) where t.TI_REGISTRO = :REGISTRO"));
    q.setParam(QStringLiteral("REGISTRO"), registro);
    q.open();
}

}  // namespace

EmpresaDadosEmail PegarDadosEmpresaEmailRegistro(const db::DataSet& dataSet)
{
    db::DataSet q;
    q.setSql(QStringLiteral("select EM_RAZAO, EM_CNPJ from EMPRESAS where CECODEMP = :CECODEMP"));
    q.setParam(QStringLiteral("CECODEMP"), dataSet.value(QStringLiteral("cecodemp")).toString());
    q.open();
    if (q.isEmpty())
        return {};
    return {q.value(QStringLiteral("EM_RAZAO")).toString(),
            FormatarCnpjEmail(q.value(QStringLiteral("EM_CNPJ")).toString())};
}

int RegistroDoArquivo(const QString& nomeArquivo)
{
    return registroInteiro(nomeArquivo.startsWith(QLatin1Char('F')) ? nomeArquivo.mid(1, 6) : nomeArquivo.left(6));
}

QString DigitosNoPadrao(const QString& digitos, const QString& padrao)
{
    QString resultado;
    int proximo = 0;
    for (const QChar c : padrao) {
        if (c == QLatin1Char('9'))
            resultado += proximo < digitos.size() ? digitos.at(proximo++) : QLatin1Char(' ');
        else
            resultado += c;
    }
    return resultado;
}

void CarregarDadosDocumento(const db::DataSet& origem, TDadosDocumento& dados)
{
    dados = {};
    const QString primeiro = origem.value(QStringLiteral("nomearquivo")).toString().section(QLatin1Char(';'), 0, 0);
    const QString registro = QString::number(RegistroDoArquivo(primeiro));
    db::DataSet q;
    abrirTitulo(q, registro.toInt());
    if (q.isEmpty())
        return;
    dados.Emitente = q.value(QStringLiteral("EM_RAZAO")).toString();
    dados.Cliente = q.value(QStringLiteral("CL_RAZAO")).toString();
    const QString tipo = q.value(QStringLiteral("CL_TIPO")).toString().trimmed();
    if (tipo == QLatin1String("1"))
        dados.Documento =
            DigitosNoPadrao(q.value(QStringLiteral("CL_CNPJ")).toString(), QStringLiteral("99.999.999/9999-99"));
    else if (tipo == QLatin1String("2"))
        dados.Documento =
            DigitosNoPadrao(q.value(QStringLiteral("CL_CPF")).toString(), QStringLiteral("999.999.999-99"));
    dados.Titulo = registro;
    dados.Duplicata = q.value(QStringLiteral("TI_DUPLICATA")).toString();
}

QString NumeroDocumentoTitulo(const QString& registro, const QString& tipo)
{
    db::DataSet q;
    q.setSql(QStringLiteral("select TI_DUPLICATA, TI_REGISTRO from CLITITULOS where TI_REGISTRO = :REGISTRO"));
    q.setParam(QStringLiteral("REGISTRO"), registroInteiro(registro));
    q.open();
    if (q.isEmpty())
        return {};
    const QString duplicata = q.value(QStringLiteral("TI_DUPLICATA")).toString();
    if (tipo != QLatin1String("B"))
        return duplicata;
    const QString numero = NumeroOuVazio(duplicata);
    return StrZero(numero.isEmpty() ? q.value(QStringLiteral("TI_REGISTRO")).toLongLong() : numero.trimmed().toLongLong(), 13);
}

TDadosCliente PegarDadosClienteTitulo(const QString& titulo)
{
    db::DataSet q;
    abrirTitulo(q, registroInteiro(titulo));
    if (q.isEmpty())
        return {};
    return {q.value(QStringLiteral("CFCODIGO")).toString(), q.value(QStringLiteral("CECODEMP")).toString()};
}

}  // namespace kv
