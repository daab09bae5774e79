/*
 * Previews the hit rate by pump model between two number prefixes. It takes the same path as the
 * other hit-rate forms, from checks to reading to scope note to output, but asks no factors, since
 * no currency is involved, and works with one fixed language index.
 */
#include "reports/FormRapM.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "reports/Gerencial.h"
#include "reports/RapM.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace vortiga::relatorios {

// btnAjuda is null once this constructor has run, so code that handles this form has to test it
// before use. Deleting the button also takes it out of its parent.
TfRAPM::TfRAPM(QWidget* pai) : FormRelatorio(pai, QStringLiteral("TfRAPM"), QStringLiteral("RAP por Modelo de Bomba"))
{
    // The form has no help of its own: no "&Ajuda" at all (a hidden button could still be pressed
    // through the accessibility interface, and would open the contents).
    delete std::exchange(btnAjuda, nullptr);
    criaPrefixos(ePrefInic, ePrefFinal);
    eModelo = ui::novoEdit(this, QStringLiteral("eModelo"), 200);
    eModelo->setMaxLength(20);
    linha(QStringLiteral("&Modelo:"), eModelo);
    rgTipo = ui::novoGrupo(this, "rgTipo", QStringLiteral("Tipo de Relatório"), itensClasse(), 5, 4);
    painel()->addRow(rgTipo);
    resize(560, sizeHint().height());
}

void TfRAPM::geraRelatorio()
{
    if (!exige(ePrefInic, ePrefInic->text(), "Indique um prefixo inicial.") ||
        !exige(ePrefFinal, ePrefFinal->text(), "Indique um prefixo final."))
        return;
    if (!prefixosValidos(ePrefInic, ePrefFinal))
        return;
    gerencial::EntradasRapM e;
    e.prefixoInicial = ePrefInic->text().trimmed();
    e.prefixoFinal = ePrefFinal->text().trimmed();
    // Passed as typed: unlike the prefixes it is not trimmed, so a space counts as part of the
    // model, and an empty box is accepted.
    e.modelo = eModelo->text();
    e.classe = classeEscolhida(rgTipo);
    // The 0 stands in for the language group this form lacks; alcance below gets the same value,
    // so that note and content agree.
    const gerencial::ContextoRelatorio ctx = contexto(0);

    std::vector<gerencial::LinhaModeloRapM> linhas;
    try {
        linhas = gerencial::leRapM(db::database(), e, ctx);
    } catch (const db::DbError& erro) {
        ui::erro(this, erro);
        return;
    }
    // Neither division nor coordinator limits this report, so both fields stay empty.
    const gerencial::EscopoRelatorio escopo{{}, {}, gerencial::selecaoRapM(e)};
    if (vazio(linhas.empty(), escopo, Mensagem("Nenhuma linha de proposta atende às condições escolhidas.")))
        return;
    const std::optional<QString> nota = alcance(escopo, 0);
    if (!nota)
        return;
    gerencial::ConteudoRapM conteudo = gerencial::conteudoRapM(e, linhas, ctx);
    conteudo.alcance = *nota;
    saida(relatorio::Papel::A4, true, true,
          [&conteudo](const relatorio::Medidor& m) { return gerencial::documentoRapM(conteudo, &m); },
          QStringLiteral("Nenhuma linha de proposta atende às condições escolhidas."));
}

} // namespace vortiga::relatorios
