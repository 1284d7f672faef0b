/*
 * Takes and releases the shared queries of the module that daMoSig() returns. Each public routine
 * picks its query, or a null one when the module does not exist, and builds a function that
 * prepares it. It passes both to abertura, which leaves the counting to db::applyUseCount and
 * turns a failure into an error box. The routines differ in their SQL, their bound company and the
 * box's texts. A form has to pass the same flag on release as on use, because the flag decides
 * which query is counted.
 */
#include "ui/LookupUseCounts.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "db/UseCount.h"
#include "platform/MessageService.h"
#include "ui/TDaMoSig.h"

#include <functional>

namespace kv::ui {

namespace {

// Other modes leave before the query is looked at, so a missing module is an error just for modes
// 1 and 2. `preparar` is handed on to applyUseCount and not called here.
bool abertura(db::DataSet* query, int modo, const QString& erro, const QString& titulo,
              const std::function<void(db::DataSet&)>& preparar)
{
    if (modo != 1 && modo != 2)
        return true;
    // This text stays when `query` is null, since the && below then skips applyUseCount. The box
    // for the states would read "Problemas na Abertura - Estados", a carriage return and
    // "TDaMoSig".
    QString mensagem = QStringLiteral("TDaMoSig");  // the module was never created
    if (query && db::applyUseCount(*query, modo, preparar, &mensagem))
        return true;
    MessageService::error(titulo, erro + QLatin1Char('\r') + mensagem);
    return false;
}

QString empresaSelecionada()
{
    return configuracaoGlobal().codigo;
}

// Cached updates on, the parameters cleared and Data1 set to the company.
std::function<void(db::DataSet&)> daEmpresa(const QString& empresa)
{
    // The company is captured by copy: the returned function outlives the argument, and a
    // reference would dangle.
    return [empresa](db::DataSet& ds) {
        ds.setCachedUpdates(true);
        ds.clearParams();
        ds.setParam(QStringLiteral("Data1"), empresa);
    };
}

}  // namespace

bool AberturaTitulosPagar(int modo, bool pular)
{
    // Leaves before the module is asked for, so a skipped call cannot show an error. A caller that
    // skips the use should skip the release too.
    if (pular)
        return true;
    TDaMoSig* sig = daMoSig();
    return abertura(sig ? sig->QuPagarTitPesq : nullptr, modo,
                    QStringLiteral("Problemas na Abertura - Títulos a Pagar"), QStringLiteral("Vimbra"),
                    daEmpresa(empresaSelecionada()));
}

// The two queries have separate counts, so a use with `porRegistro` true is not released by a call
// with false.
bool AberturaTipos(int modo, bool porRegistro)
{
    TDaMoSig* sig = daMoSig();
    const QString empresa = empresaSelecionada();
    db::DataSet* query = sig ? (porRegistro ? sig->QuTipos : sig->QuTiposPesq) : nullptr;
    return abertura(query, modo, QStringLiteral("Problemas na Abertura - Tipos"), QStringLiteral("Vimbra"),
                    [porRegistro, empresa](db::DataSet& ds) {
                        // The SQL is set just for the whole list; QuTipos keeps the statement it
                        // already has, to which Data2 belongs.
                        if (!porRegistro)
                            ds.setSql(QStringLiteral("select * from Tipos where cecodemp=:Data1"));
                        // This clears all parameters, so it has to come before Data2 is set; the
                        // other way round Data2 would be wiped.
                        daEmpresa(empresa)(ds);
                        // Only the company is bound; the type stays empty
                        // until the form asks for one.
                        if (porRegistro)
                            ds.setParam(QStringLiteral("Data2"), QVariant());
                    });
}

bool AberturaIcmsTrib(int modo, bool detalhado)
{
    TDaMoSig* sig = daMoSig();
    db::DataSet* query = sig ? (detalhado ? sig->QuIcmsTrib : sig->QuIcmsTribPesq) : nullptr;
    // No company is bound here, and the SQL of both queries is left as it stands.
    return abertura(query, modo, QStringLiteral("Problemas na Abertura - Rotina de Tributação de ICMS"),
                    QStringLiteral("Supervisor"), [](db::DataSet& ds) { ds.setCachedUpdates(true); });
}

bool AberturaIpiTrib(int modo, bool naoUsado)
{
    Q_UNUSED(naoUsado);
    TDaMoSig* sig = daMoSig();
    return abertura(sig ? sig->QuIpiTrib : nullptr, modo,
                    QStringLiteral("Problemas na Abertura - Rotina de Tributação de IPI"),
                    QStringLiteral("Supervisor"),
                    [](db::DataSet& ds) { ds.setSql(QStringLiteral("select * from ipitrib")); });
}

bool AberturaEstados(int modo)
{
    TDaMoSig* sig = daMoSig();
    return abertura(sig ? sig->QuUF : nullptr, modo, QStringLiteral("Problemas na Abertura - Estados"),
                    QStringLiteral("Supervisor"), {});
}

bool AberturaFornecedores(int modo)
{
    TDaMoSig* sig = daMoSig();
    const QString empresa = configuracaoEmpresa().EM_FORNECEDORCOD;
    return abertura(sig ? sig->QuFornecedores : nullptr, modo,
                    QStringLiteral("Problemas na Abertura - Fornecedores"), QStringLiteral("KvMarlo"),
                    [empresa](db::DataSet& ds) {
                        // The statement is replaced before its parameter is bound, and the name is
                        // written data1 in both places.
                        ds.sql() = QStringList{QStringLiteral("Select * From VW_PESQFORNECEDORES"),
                                               QStringLiteral("where cecodemp=:data1")};
                        ds.clearParams();
                        ds.setParam(QStringLiteral("data1"), empresa);
                    });
}

bool AberturaAtividades(int modo)
{
    TDaMoSig* sig = daMoSig();
    return abertura(sig ? sig->QuAtividades : nullptr, modo,
                    QStringLiteral("Problemas na Abertura - Atividades"), configuracaoEmpresa().caption, {});
}

}  // namespace kv::ui
