-- The order number of the older order form: one counter for every company,
-- taken in the save's transaction, so two saves never share a number.
CREATE GENERATOR GEN_NUMPEDIDOVENDAS;

SET TERM ^ ;

CREATE PROCEDURE SP_GENERATOR_NUMPEDIDOVENDAS
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_NUMPEDIDOVENDAS, 1);
    SUSPEND;
END^

SET TERM ; ^
