#include "ui/forms/PesquisarCodigo.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::ui {

namespace {

QString boxCaption()
{
    const QString caption = configuracaoEmpresa().caption;
    return caption.isEmpty() ? PegarNomeModulo() : caption;
}

}  // namespace

void PesquisarCodigo(const TSelectParams& params, db::DataSet* destino, QLabel* descricao, QLineEdit* edit)
{
    for (const QString* text : {&params.Tabela, &params.CampoCodigo, &params.CampoDescricao,
                                &params.CampoPesquisa, &params.Valor}) {
        if (text->trimmed().isEmpty())
            return;
    }
    try {
        db::DataSet query;
        query.setConnectionName(QString::fromLatin1(db::kSecondConnection));
        query.sql() << QStringLiteral("select ") + params.CampoCodigo + QStringLiteral(", ") +
                           params.CampoDescricao
                    << QStringLiteral("from ") + params.Tabela
                    << QStringLiteral("where ") + params.CampoPesquisa + QStringLiteral(" = :Valor");
        if (params.Numerico)
            query.setParam(QStringLiteral("Valor"), params.Valor.trimmed().toDouble());
        else
            query.setParam(QStringLiteral("Valor"), params.Valor);
        if (!params.Empresa.trimmed().isEmpty()) {
            query.sql() << QStringLiteral("and CECODEMP = :Empresa");
            query.setParam(QStringLiteral("Empresa"), params.Empresa);
        }
        if (!params.Complemento.trimmed().isEmpty())
            query.sql() << QStringLiteral("and ") + params.Complemento;
        query.open();

        if (query.isEmpty()) {
            MessageService::information(boxCaption(), QStringLiteral("Registro não encontrado!"));
            if (descricao)
                descricao->clear();
            if (destino)
                destino->field(params.CampoCodigo).setNull();
            if (edit)
                edit->setFocus();
            return;
        }
        if (descricao)
            descricao->setText(query.field(params.CampoDescricao).asString());
        if (destino)
            destino->setValue(params.CampoCodigo, query.value(params.CampoCodigo));
    } catch (const std::exception& error) {
        MessageService::error(boxCaption(),
                              QStringLiteral("Um erro ocorreu ao tentar pesquisar a tabela \"") +
                                  params.Tabela + QStringLiteral("\"!\nDescrição do erro:\n") +
                                  QString::fromStdString(error.what()));
    }
}

}  // namespace kv::ui
