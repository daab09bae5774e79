// Schema version 21: the motor a manual line's editor prices with its set (the borehole editor's
// "MOTOR", the engine-driven editor's "ACIONADOR": a line of family letter "E" or of the model
// that editor takes besides, for which its sheet has no row) is kept without a
// price of its own, as those editors now write it: stored at 0, the price build-up sheet offered it
// a price that the editor would not count, and the line would have held two totals.
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void migracao21PrecoComOConjunto(QSqlDatabase& db, const OpcoesCarga&)
{
    exec(db, QStringLiteral(
                 "UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = NULL WHERE VALOR_UNITARIO = 0 AND EXISTS ("
                 "SELECT 1 FROM LINHA_PROPOSTA l WHERE l.NUM_PROPOSTA = ACESSORIO_LIN_PROPOSTA.NUM_PROPOSTA AND "
                 "l.VERSAO_PROPOSTA = ACESSORIO_LIN_PROPOSTA.VERSAO_PROPOSTA AND "
                 "l.LINHA_PROPOSTA = ACESSORIO_LIN_PROPOSTA.LINHA_PROPOSTA AND TRIM(l.TIPO_SELECAO) = 'S' AND "
                 "l.TIPO_DATASHEET = ACESSORIO_LIN_PROPOSTA.TIPO_DATASHEET AND "
                 "((l.TIPO_DATASHEET = 'S' AND ACESSORIO_LIN_PROPOSTA.ACESSORIO_PARA_BOMBA = 'MOTOR') OR "
                 "((l.TIPO_DATASHEET = 'E' OR l.MODELO = 'OXRAPOLDEN') AND "
                 "ACESSORIO_LIN_PROPOSTA.ACESSORIO_PARA_BOMBA = 'ACIONADOR')))"));
}

} // namespace vortiga::db
