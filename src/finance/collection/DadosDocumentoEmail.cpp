/*
 * Looks up, by a title's register number, the client and company behind it and the lines that an
 * e-mail about it shows. A number that matches no row is not an error: one lookup returns nullopt
 * and the other an empty struct.
 */
#include "finance/collection/DadosDocumentoEmail.h"

#include "db/DataSet.h"
#include "finance/collection/BoletoDados.h"

#include <QRegularExpression>

namespace kv::finance_collection {

std::optional<ClienteTituloEmail> PegarDadosClienteTitulo(int tiRegistro)
{
    db::DataSet q(QStringLiteral("select CFCODIGO, CECODEMP from CLITITULOS where TI_REGISTRO = :Titulo"));
    q.setParam(QStringLiteral("Titulo"), tiRegistro);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    q.first();
    return ClienteTituloEmail{int(q.field(0).asInteger()), q.field(1).asString()};
}

QString DocumentoCliente(const QString& clTipo, const QString& cnpj, const QString& cpf)
{
    // Punctuation is stripped before the mask goes on, so a number stored already formatted is not
    // masked twice.
    auto digitos = [](QString x) { return x.remove(QRegularExpression(QStringLiteral("[^0-9]"))); };
    if (clTipo.trimmed() == QLatin1String("1"))
        return AplicarMascara(digitos(cnpj), QStringLiteral("99.999.999/9999-99"));
    if (clTipo.trimmed() == QLatin1String("2"))
        return AplicarMascara(digitos(cpf), QStringLiteral("999.999.999-99"));
    return {};
}

DadosDocumentoEmail CarregarDadosDocumento(int tiRegistro)
{
    // The company is a left join, so a title whose company row is missing still brings its client.
    // The client is an inner join: without it there is no row and the result is empty.
    db::DataSet q(QStringLiteral(
        "select e.EM_RAZAO, a.CL_RAZAO, a.CL_TIPO, a.CL_CNPJ, a.CL_CPF from CLITITULOS b\n"
        "join CLIENTES a on a.CFCODIGO = b.CFCODIGO\n"
        "left join EMPRESAS e on e.CECODEMP = b.CECODEMP\n"
        "where b.TI_REGISTRO = :Titulo"));
    q.setParam(QStringLiteral("Titulo"), tiRegistro);
    q.open();
    DadosDocumentoEmail d;
    if (q.isEmpty())
        return d;
    q.first();
    d.Emitente = q.field(0).asString().trimmed();
    d.Cliente = q.field(1).asString().trimmed();
    d.Cnpj = DocumentoCliente(q.field(2).asString(), q.field(3).asString(), q.field(4).asString());
    return d;
}

}  // namespace kv::finance_collection
