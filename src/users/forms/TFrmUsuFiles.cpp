/*
 * Checks typed company codes and account numbers against the companies a user may work in. Both
 * checks go through one TDadosUsuario, created with the object: ValidarEmpresa hands it to
 * checkCompanyAccess, while ValidarConta refreshes its company list and searches the accounts of
 * those companies. frmUsuFiles() keeps one shared instance, bound to the logged-in user before a
 * caller receives it.
 */
#include "users/forms/TFrmUsuFiles.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Statement.h"
#include "db/Connection.h"
#include "platform/MessageService.h"
#include "users/CompanyAccess.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"
#include "users/UsersSql.h"

#include <QLineEdit>

namespace kv::users {

TFrmUsuFiles::TFrmUsuFiles(QObject* parent)
    : QObject(parent), dadosUsuario_(std::make_unique<TDadosUsuario>(this))
{
    setObjectName(QStringLiteral("FrmUsuFiles"));
}

TFrmUsuFiles::~TFrmUsuFiles() = default;

bool TFrmUsuFiles::ValidarEmpresa(const QString& codigo, QLineEdit* edit, bool incluirVinculadas)
{
    IncluirVinculadas = incluirVinculadas;
    const CompanyAccess acesso = checkCompanyAccess(*dadosUsuario_, codigo, &EmpresaValidada);
    // Only an outright refusal touches the field; another outcome that is not Allowed returns
    // false and leaves the typed text alone.
    if (acesso == CompanyAccess::Refused && edit) {
        edit->clear();
        edit->setFocus();
    }
    return acesso == CompanyAccess::Allowed;
}

bool TFrmUsuFiles::ValidarConta(const QString& conta)
{
    // PegarEmpresas fills the user's company codes; they go in as bound
    // values, never spliced into the statement.
    dadosUsuario_->PegarEmpresas();
    QStringList marcadores;
    SqlValues valores;
    for (const QString& codigo : dadosUsuario_->Empresas) {
        if (codigo.trimmed().isEmpty())
            continue;
        // The name takes the count of values bound so far, so a skipped blank leaves no gap: 0001,
        // blank, 0002 gives :e0,:e1.
        const QString nome = QStringLiteral("e%1").arg(valores.size());
        marcadores << QLatin1Char(':') + nome;
        valores.emplace_back(nome, codigo);
    }
    bool found = false;
    // Without a usable company there is no in() list to build, so the query is skipped and the
    // account refused.
    if (!valores.empty()) {
        QSqlQuery q = runSql(db::connection(db::kSecondConnection),
                             QStringLiteral("Select * from Contas  where cecodemp in(") +
                                 marcadores.join(QLatin1Char(',')) + QStringLiteral(")"),
                             valores);
        while (!found && db::nextRow(q))
            found = q.value(QStringLiteral("CT_CODIGO")).toString().compare(conta, Qt::CaseInsensitive) == 0;
    }
    if (!found)
        MessageService::error(PegarNomeModulo(),
                              QString::fromUtf8("Este Usuário não tem direito de acessar esta Conta [") +
                                  conta + QStringLiteral("]!"));
    return found;
}

TFrmUsuFiles& frmUsuFiles()
{
    // Built and bound once, on the first call, and kept until the process ends.
    static TFrmUsuFiles* instance = [] {
        auto* holder = new TFrmUsuFiles();
        loggedUser().bind(*holder);
        return holder;
    }();
    return *instance;
}

}  // namespace kv::users
