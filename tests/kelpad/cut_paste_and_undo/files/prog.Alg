un
deux
trois
quatre
